#pragma once

#include <QString>

#include <vector>

// Where the commands are offered, and under which words and pictures.
namespace korvel {

struct Entry {
    QString text;    ///< empty for a separator line
    QString command; ///< a branch runs none, but takes the gate of the one that it names
    QString picture;
    std::vector<Entry> children;
};

using Entries = std::vector<Entry>;

const Entries& tree_entries();
/// The main menu.
const Entries& korvelzcd();
/// The desktop pop-up.
const Entries& zhuomkjcd();
/// The four steps of the tips page.
const Entries& first_steps();

} // namespace korvel
