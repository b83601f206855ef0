// Headers that nearly every file needs, compiled once.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <variant>
#include <vector>
