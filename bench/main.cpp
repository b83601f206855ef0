// Times the clerk's steps and windows on generated payrolls, and prints the results as Markdown tables.
#include "clerk.h"
#include "platform/base/clock.h"
#include "shell/commands.h"
#include "steps.h"
#include "ui/look.h"

#include <QApplication>

#include <sys/resource.h>

#include <iostream>
#include <ranges>

namespace korvel {
namespace {

// Ten times the employees may cost 13 times as much: growth in step with their number and 30
// percent more.
constexpr double most_for_more_months = 1.3;
constexpr double most_for_more_employees = 13;
constexpr double most_megabytes = 250;
constexpr double most_window_ms = 100;

void print(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

void print_row(const QStringList& cells)
{
    print("| " + cells.join(" | ") + " |");
}

// The empty line keeps the table apart from the text above it. There must be at least one heading,
// since the first has its own column mark and the others are right-aligned.
void print_head(const QStringList& headings)
{
    print({});
    print_row(headings);
    print("|---|" + QString("--:|").repeated(headings.size() - 1));
}

QString ms(double time)
{
    return QString::number(time, 'f', 0) + " ms";
}

QString times(double ratio)
{
    return QString::number(ratio, 'f', 1) + " ×";
}

QString judged(const QString& figure, bool met)
{
    return met ? figure : "**" + figure + ", missed**";
}

// Without a word on the command line the text is empty, which every name contains, so all steps
// are chosen. The view filters as it is walked, so the filter keeps its own copy of the word.
auto chosen_steps(const QString& word)
{
    return all_steps() |
           std::views::filter([word](const Step& step) { return QString(step.name).contains(word); });
}

auto chosen_windows(const QString& word)
{
    return all_commands() | std::views::filter([word](const Command& command) {
               return command.make_window && QString(command.name).contains(word);
           });
}

/// Runs everything once. The figure is the whole process's, so this must come before any other work.
void print_peak_memory(Payroll& payroll, const QString& word)
{
    Clerk clerk(payroll);
    for (const Step& step : chosen_steps(word))
        step.trial(payroll).run();
    for (const Command& window : chosen_windows(word))
        clerk.opening(window.name).run();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in units of 1,024 bytes, so 240,000 comes to 245.76 MB and meets the aim
    // of 250.
    const double megabytes = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
    print(QString("Peak memory over all steps and windows at 2,000 × 120: %1 (aim: %2 MB).")
              .arg(judged(QString::number(megabytes, 'f', 0) + " MB", megabytes <= most_megabytes))
              .arg(most_megabytes));
}

void print_steps(Payroll& ten_years, Payroll& one_year, const QString& word)
{
    if (chosen_steps(word).empty())
        return;
    // Built only once a step is known to be chosen. The floors get a payroll of their own, so
    // their raw writes never reach the rows that the steps are timed on.
    Payroll large(20'000, 12);
    Payroll spoilt(2'000, 120);
    Floor floor{spoilt};

    print_head({"step", "2,000 × 120", "floor", "against the floor", "aim",
                "120 months against 12 (aim: 1.3 ×)", "20,000 employees against 2,000 (aim: 13 ×)"});
    for (const Step& step : chosen_steps(word)) {
        const std::vector<double> best =
            best_times({step.trial(ten_years), step.floor(floor), step.trial(one_year), step.trial(large)});
        // The results are read in the order of the trials. With 60, 25, 50 and 600 ms the step
        // takes 2.4 times its floor, 1.2 times as long for ten times the months, and 12 times as
        // long for ten times the employees.
        const double by_floor = best[0] / best[1];
        const double by_months = best[0] / best[2];
        const double by_employees = best[3] / best[2];
        const QString aim = QString("%1 ×").arg(step.most_times_floor) +
                            (step.or_under_ms > 0 ? " or " + ms(step.or_under_ms) : QString());
        // Either aim is enough: with 3 × or 30 ms, a step of 24 ms against a floor of 6 passes
        // although it is 4 ×. A limit of 0 ms is met by no time, which leaves the ratio alone to
        // decide.
        print_row({step.name, ms(best[0]), ms(best[1]),
                   judged(times(by_floor), by_floor <= step.most_times_floor || best[0] < step.or_under_ms),
                   aim, step.one_month ? judged(times(by_months), by_months <= most_for_more_months) : "–",
                   judged(times(by_employees), by_employees <= most_for_more_employees)});
    }
}

void print_windows(Payroll& ten_years, Payroll& one_year, const QString& word)
{
    if (chosen_windows(word).empty())
        return;
    Clerk with_ten_years(ten_years);
    Clerk with_one_year(one_year);
    print_head({"from the click to the painted window (aim: 100 ms)", "2,000 × 120", "2,000 × 12"});
    for (const Command& window : chosen_windows(word)) {
        QStringList row{QString("`%1`").arg(window.name)};
        for (const double time :
             best_times({with_ten_years.opening(window.name), with_one_year.opening(window.name)}))
            row << judged(ms(time), time <= most_window_ms);
        print_row(row);
    }
}

void run_benchmark(const QString& word)
{
    // The 20th is also the day that the floor of the attendance step writes, so the two must
    // change together.
    const FixedClock clock(QDateTime(current_month.date(20), QTime(9, 0)));
    Payroll ten_years(2'000, 120);
    print_peak_memory(ten_years, word);
    // Built after the peak is printed, or its memory would count in that figure.
    Payroll one_year(2'000, 12);
    print_steps(ten_years, one_year, word);
    print_windows(ten_years, one_year, word);
}

} // namespace
} // namespace korvel

int main(int argc, char* argv[])
{
    // Qt chooses its platform while the application object is made, so this must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication application(argc, argv);
    korvel::install_look();
    try {
        korvel::run_benchmark(QApplication::arguments().value(1));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
