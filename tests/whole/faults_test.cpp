// The steps that rewrite the most, cut short at one of their calls to the disk: by a kill, or by a disk that
// is full from then on. The next start must find the data wholly before or wholly after the step.
// KORVEL_ROUNDS sets how many of each step's calls are tried, evenly spread, where a step makes many.
#include "admin/clean_up.h"
#include "admin/reorganisation.h"
#include "admin/saved_set.h"
#include "items/salary_import.h"
#include "shell/month_confirmation.h"
#include "whole/office.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

namespace {

enum class Fault { kill, full_disk };

struct {
    bool counting = false;
    int calls = 0;
    int failing_from = 0;
    Fault fault = Fault::kill;
} disk;

/// A system call that changes the disk. A full disk still lets files be renamed and deleted.
template <class... Arguments>
long disk_call(bool needs_room, long number, Arguments... arguments)
{
    if (disk.counting && ++disk.calls >= disk.failing_from) {
        if (disk.fault == Fault::kill)
            raise(SIGKILL);
        if (needs_room) {
            errno = ENOSPC;
            return -1;
        }
    }
    return syscall(number, arguments...);
}

} // namespace

// These take the place of the C library's in this test program, for SQLite and Qt as well.
extern "C" {
ssize_t write(int file, const void* bytes, size_t size)
{
    return disk_call(true, SYS_write, file, bytes, size);
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset)
{
    return disk_call(true, SYS_pwrite64, file, bytes, size, offset);
}

int rename(const char* from, const char* to) noexcept
{
    return static_cast<int>(disk_call(false, SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int unlink(const char* path) noexcept
{
    return static_cast<int>(disk_call(false, SYS_unlinkat, AT_FDCWD, path, 0));
}
}

namespace korvel {
namespace {

/// Saved sets, one without the settings as a save makes it and one with other settings, as a copy by hand.
struct SavedSets {
    QDir plain;
    QDir with_settings;
};

struct RiskyStep {
    const char* name;
    void (*run)(Session& session, const SavedSets& sets);
};

const RiskyStep steps[] = {
    {"RollOver",
     [](Session& session, const SavedSets&) {
         prepare_month(session.database(), {2014, 11}, session.features);
     }},
    {"Import",
     [](Session& session, const SavedSets&) {
         Table rows = session.salary_rows();
         append_lines(rows, "工资日期|姓名|员工编号|奖金Y", {"2014年10月|吴新|00008|700"});
         store_imported_month(session, rows);
     }},
    {"Relayout",
     [](Session& session, const SavedSets&) {
         lay_out_items(session, {col::bonus, col::title_pay}, {"房租ZK"});
     }},
    {"CleanUp", [](Session& session, const SavedSets&) { delete_all_data(session); }},
    {"Restore",
     [](Session& session, const SavedSets& sets) { restore_data(session, sets.plain, [](int, int) {}); }},
    {"RestoreWithSettings",
     [](Session& session, const SavedSets& sets) {
         restore_data(session, sets.with_settings, [](int, int) {});
     }},
};

class Faults : public OfficeTest, public testing::WithParamInterface<std::tuple<RiskyStep, Fault>> {
protected:
    enum Outcome { done, reported_failure, killed };

    Faults()
    {
        furnish_items();
        save_data(session(), sets_.plain, [](int, int) {});
        std::filesystem::copy(sets_.plain.filesystemPath(), sets_.with_settings.filesystemPath());
        QFile::copy(session().data_folder().filePath(settings_file),
                    sets_.with_settings.filePath(settings_file));
        store_unit_record(database(), {.name = "西山机械厂"});
        furnish_staff();
        std::filesystem::copy(data_folder_, pristine_);
    }

    /// Every table with its columns and rows, and the drafts of the data folder, as the next start finds
    /// them.
    QStringList everything()
    {
        using namespace tables;
        reopen();
        QStringList all{database().is_intact() ? "intact" : "damaged"};
        for (const QString& table : {korvelgz, korvelry, korvygcd, dengluma, cpjjgzzk, gsjjgzzk, jx_gzzk,
                                     jx_jcsj, kq_gzzk, kq_jcsj}) {
            if (database().has_table(table))
                all << table << names_of(database().columns(table)) << lines(database().load(table));
        }
        return all << "drafts" << session().data_folder().entryList({"*.draft*"}, QDir::Files);
    }

    void put_data_back()
    {
        session().close_tables();
        std::filesystem::remove_all(data_folder_);
        std::filesystem::copy(pristine_, data_folder_);
    }

    void run_step(int failing_from)
    {
        reopen();
        disk = {.counting = true, .failing_from = failing_from, .fault = std::get<Fault>(GetParam())};
        std::get<RiskyStep>(GetParam()).run(session(), sets_);
        disk.counting = false;
    }

    Outcome run_step_in_a_process(int failing_from)
    {
        if (fork() == 0) {
            try {
                run_step(failing_from);
                _exit(done);
            } catch (const std::exception&) {
                _exit(reported_failure);
            }
        }
        int status = 0;
        wait(&status);
        EXPECT_TRUE(WIFEXITED(status) || WTERMSIG(status) == SIGKILL);
        return WIFEXITED(status) ? Outcome(WEXITSTATUS(status)) : killed;
    }

private:
    SavedSets sets_{output_folder().filePath("set"), output_folder().filePath("set with settings")};
    std::filesystem::path data_folder_ = session().data_folder().filesystemPath();
    std::filesystem::path pristine_ = output_folder().filesystemPath() / "pristine";
};

TEST_P(Faults, LeaveTheDataWhollyBeforeOrWhollyAfter)
{
    const QStringList before = everything();
    run_step(INT_MAX);
    const int calls = disk.calls;
    const QStringList after = everything();
    ASSERT_NE(before, after);
    ASSERT_GT(calls, 1);

    // A step of few calls, such as a restore that renames its files, has each of them tried.
    constexpr int few_calls = 24;
    const int rounds = calls <= few_calls
                           ? calls
                           : std::min(std::max(qEnvironmentVariableIntValue("KORVEL_ROUNDS"), 12), calls);
    RecordProperty("rounds", rounds);
    int cut_short = 0;
    for (int round = 0; round < rounds; ++round) {
        const int failing_from = 1 + round * (calls - 1) / (rounds - 1);
        put_data_back();
        const Outcome outcome = run_step_in_a_process(failing_from);
        const QStringList found = everything();
        EXPECT_TRUE((found == before && outcome != done) || (found == after && outcome != reported_failure))
            << "at call " << failing_from << " of " << calls << ", outcome " << outcome;
        cut_short += outcome == done ? 0 : 1;
    }
    EXPECT_GT(cut_short, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Faults, testing::Combine(testing::ValuesIn(steps), testing::Values(Fault::kill, Fault::full_disk)),
    [](const auto& test) {
        return std::get<RiskyStep>(test.param).name +
               std::string(std::get<Fault>(test.param) == Fault::kill ? "Killed" : "DiskFull");
    });

} // namespace
} // namespace korvel
