#pragma once

#include <QDir>
#include <QIcon>

namespace korvel {

/// Gives the application its style, its fonts and Qt's own texts in Chinese.
void install_look();

void use_pictures_of(const QDir& program_folder);
/// A file of the folder `pics`, such as "dayin.ico".
QIcon picture(const QString& file);
QString picture_path(const QString& file);

} // namespace korvel
