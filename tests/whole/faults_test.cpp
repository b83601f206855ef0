// The steps that rewrite the most, cut short at one of their calls to the disk: by a kill, or by a disk that
// is full from then on. The next start must find the data wholly before or wholly after the step.
// KORVEL_ROUNDS sets how many of each step's calls are tried, evenly spread, where a step makes many.
// And what a power cut would keep: a step, a save and a restore have the disk sync the folder that they
// changed before they say that they are done.
#include "admin/clean_up.h"
#include "admin/reorganisation.h"
#include "admin/saved_set.h"
#include "items/salary_import.h"
#include "platform/base/drafts.h"
#include "platform/workbooks/xlsx_writer.h"
#include "shell/month_confirmation.h"
#include "whole/office.h"

#include <QCryptographicHash>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <filesystem>

namespace {

enum class Fault { kill, full_disk };

struct {
    bool counting = false;
    int calls = 0;
    int failing_from = 0;
    Fault fault = Fault::kill;
    /// While recording, the calls that change names and those that sync, as "create <path>", "rename <new
    /// path>", "unlink <path>" and "sync <path>", and what the operator is told, as "tell <text>".
    bool recording = false;
    std::vector<std::string> log;
} disk;

void note(const std::string& call, const std::string& argument)
{
    if (disk.recording)
        disk.log.push_back(call + ' ' + argument);
}

/// Only what the file system has done.
int noted(const std::string& call, const std::string& argument, long result)
{
    if (result == 0)
        note(call, argument);
    return static_cast<int>(result);
}

std::string path_of(int file)
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error).string();
}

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

/// Creating a file gives its folder a new name, as a rename or a link does.
int open_at(int folder, const char* path, int flags, mode_t mode)
{
    const bool creates = (flags & O_CREAT) != 0 && syscall(SYS_faccessat, folder, path, F_OK) != 0;
    const long result = syscall(SYS_openat, folder, path, flags, mode);
    if (creates && result >= 0)
        note("create", folder == AT_FDCWD || path[0] == '/' ? path : path_of(folder) + '/' + path);
    return static_cast<int>(result);
}

mode_t mode_of(int flags, va_list arguments)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

} // namespace

// These take the place of the C library's in this test program, for SQLite and Qt as well.
extern "C" {
int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return open_at(AT_FDCWD, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return open_at(folder, path, flags, mode);
}

// The C library's own names for the same calls.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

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
    return noted("rename", to, disk_call(false, SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) noexcept
{
    return noted("rename", to, disk_call(false, SYS_renameat2, from_folder, from, to_folder, to, flags));
}

int unlink(const char* path) noexcept
{
    return noted("unlink", path, disk_call(false, SYS_unlinkat, AT_FDCWD, path, 0));
}

int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) noexcept
{
    return noted("link", to, disk_call(false, SYS_linkat, from_folder, from, to_folder, to, flags));
}

int mkdir(const char* path, mode_t mode) noexcept
{
    return noted("mkdir", path, disk_call(true, SYS_mkdirat, AT_FDCWD, path, mode));
}

// A kill leaves what a sync would have written, so syncs are only recorded.
int fsync(int file)
{
    return noted("sync", path_of(file), syscall(SYS_fsync, file));
}

int fdatasync(int file)
{
    return noted("sync", path_of(file), syscall(SYS_fdatasync, file));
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
    {"Save",
     [](Session& session, const SavedSets& sets) { save_data(session, sets.plain, [](int, int) {}); }},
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
        std::filesystem::copy(sets_.plain.filesystemPath(), pristine_set_);
    }

    /// Every table with its columns and rows, and the drafts of the data folder, as the next start finds
    /// them, and the files of the saved set, as a restore would take them.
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
        all << "drafts" << session().data_folder().entryList({"*.draft*"}, QDir::Files) << "set";
        for (const QString& name : sets_.plain.entryList(QDir::Files, QDir::Name)) {
            QFile file(sets_.plain.filePath(name));
            if (!is_draft(name) && file.open(QFile::ReadOnly))
                all << name + ' ' +
                           QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        }
        return all;
    }

    void put_data_back()
    {
        session().close_tables();
        std::filesystem::remove_all(data_folder_);
        std::filesystem::copy(pristine_, data_folder_);
        std::filesystem::remove_all(sets_.plain.filesystemPath());
        std::filesystem::copy(pristine_set_, sets_.plain.filesystemPath());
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
    std::filesystem::path pristine_set_ = output_folder().filesystemPath() / "pristine set";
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

/// Keeps what the operator is told in the disk's log.
class LoggedDialogs : public ScriptedDialogs {
public:
    using ScriptedDialogs::ScriptedDialogs;

    void tell(const Message& message) override
    {
        note("tell", message.text.toStdString());
        ScriptedDialogs::tell(message);
    }
};

class Syncs : public WindowTest {
protected:
    Syncs()
    {
        create_items({col::bonus, col::income_tax});
        add_employees("姓名|员工编号|奖金Y", {"张三|1|5000", "李四|2|9000"});
        start({2014, 10}, logged);
    }

    void record(const std::function<void()>& step)
    {
        disk.log.clear();
        disk.recording = true;
        step();
        disk.recording = false;
    }

    struct Call {
        std::string kind;
        std::string argument; ///< a path as the file system knows it, or a text
    };

    static Call call_at(size_t index)
    {
        const std::string& logged = disk.log.at(index);
        Call call{logged.substr(0, logged.find(' ')), logged.substr(logged.find(' ') + 1)};
        if (call.kind != "tell" && call.kind != "sync")
            call.argument = std::filesystem::weakly_canonical(call.argument).string();
        return call;
    }

    /// The first such call, or the end of the log.
    static size_t first(const std::string& kind, const QString& argument)
    {
        size_t index = 0;
        while (index < disk.log.size() &&
               (call_at(index).kind != kind || call_at(index).argument != argument.toStdString()))
            ++index;
        return index;
    }

    /// The first call that gives a file this name.
    static size_t named(const QString& path) { return std::min(first("link", path), first("rename", path)); }

    /// Whether the folder had an entry created, renamed or removed before that call, and the last of them is
    /// followed by a sync of the folder before it.
    static bool synced_before(const QDir& folder, size_t until)
    {
        const std::string path = folder.canonicalPath().toStdString();
        bool changed = false;
        bool synced = false;
        for (size_t index = 0; index < std::min(until, disk.log.size()); ++index) {
            const Call call = call_at(index);
            if (call.kind == "sync") {
                synced = synced || (changed && call.argument == path);
            } else if (call.kind != "tell" && std::filesystem::path(call.argument).parent_path() == path) {
                changed = true;
                synced = false;
            }
        }
        return changed && synced;
    }

    /// Gives the index of the done message in the log.
    size_t told(const QString& done)
    {
        const size_t index = first("tell", done);
        EXPECT_LT(index, disk.log.size()) << done.toStdString() << " was not said";
        return index;
    }

    LoggedDialogs logged{session()};
    const QDir set{output_folder().filePath("备份")};
};

TEST_F(Syncs, AStepIsOnTheDiskBeforeItSaysThatItIsDone)
{
    const Driver batch = open("grsdsjs");
    record([&] { batch.press("开始计算代扣个人所得税"); });
    EXPECT_TRUE(synced_before(session().data_folder(), told("代扣个人所得税计算完毕！")));
}

TEST_F(Syncs, ASaveIsOnTheDiskWithItsNewFolderBeforeItSaysThatItIsDone)
{
    const Driver window = open("gzsjzlbc");
    window.choose("Pageframe1", "数据保存");
    window.type("请选择数据保存的文件夹：", set.path());
    record([&] { window.press("开始保存"); });
    const size_t done = told("数据保存完毕！");
    EXPECT_TRUE(synced_before(set, done));
    EXPECT_TRUE(synced_before(output_folder(), done));
}

TEST_F(Syncs, ARestoreIsOnTheDiskAtEachStageAndBeforeItSaysThatItIsDone)
{
    save_data(session(), set, [](int, int) {});
    const Driver window = open("gzsjzlbc");
    window.choose("Pageframe1", "数据恢复");
    logged.will_choose(set.path());
    window.press("请选择......");
    logged.will_answer(Yes);
    record([&] { window.press("开始恢复"); });

    // The checked drafts, the mark, the files in place, the mark removed.
    const QDir data = session().data_folder();
    const QString mark = data.canonicalPath() + "/checked.drafts";
    for (const size_t stage : {named(mark), named(data.canonicalPath() + "/" + container_file),
                               first("unlink", mark), told("数据恢复完毕！")}) {
        ASSERT_LT(stage, disk.log.size());
        EXPECT_TRUE(synced_before(data, stage)) << disk.log.at(stage);
    }
}

// On a file system that reorders the two changes, a power cut between them could otherwise leave neither
// name.
TEST_F(Syncs, AWorkbookIsOnTheDiskWithItsNameBeforeTheOlderOneThatGivesWayIsRemoved)
{
    const QDir folder = output_folder();
    const std::string path = folder.canonicalPath().toStdString();
    QFile older(folder.filePath("工资表.xls"));
    ASSERT_TRUE(older.open(QFile::WriteOnly));
    older.close();
    Sheet sheet("工资表");
    sheet.write("A1", "张三", {});
    record([&] { WorkbookFolder(folder).save(sheet, "工资表"); });
    // Written once, as its own draft, which takes the workbook's name: no scratch file to remove, no copy.
    std::vector<std::string> named_in_folder;
    for (size_t index = 0; index < disk.log.size(); ++index) {
        if (const Call call = call_at(index); call.kind != "tell" && call.kind != "sync" &&
                                              std::filesystem::path(call.argument).parent_path() == path)
            named_in_folder.push_back(call.kind + ' ' +
                                      std::filesystem::path(call.argument).filename().string());
    }
    EXPECT_THAT(named_in_folder, ElementsAre("rename 工资表.xlsx", "unlink 工资表.xls"));

    const size_t named_workbook = named(folder.canonicalPath() + "/工资表.xlsx");
    const size_t removed = first("unlink", folder.canonicalPath() + "/工资表.xls");
    ASSERT_LT(named_workbook, removed);
    ASSERT_LT(removed, disk.log.size());
    const auto synced_folder = [&](size_t from, size_t to) {
        return std::any_of(disk.log.begin() + static_cast<long>(from),
                           disk.log.begin() + static_cast<long>(to),
                           [&](const std::string& logged) { return logged == "sync " + path; });
    };
    EXPECT_TRUE(synced_folder(named_workbook, removed));
    EXPECT_TRUE(synced_folder(removed, disk.log.size()));
    EXPECT_TRUE(
        std::any_of(disk.log.begin(), disk.log.begin() + static_cast<long>(named_workbook),
                    [&](const std::string& logged) { return logged.starts_with("sync " + path + '/'); }));

    // A new workbook, which replaces none, has its name on the disk once the export is over.
    record([&] { WorkbookFolder(folder).save(sheet, "新表"); });
    EXPECT_LT(named(folder.canonicalPath() + "/新表.xlsx"), disk.log.size());
    EXPECT_TRUE(synced_before(folder, disk.log.size()));
}

} // namespace
} // namespace korvel
