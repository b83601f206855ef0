#include "ui/look.h"

#include "ui/file_choosers.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QTranslator>

namespace korvel {
namespace {

// Widgets choose their look by the property "role".
constexpr auto style_sheet = R"(
    QLabel[role="heading"] { color: #1e4e82; font-size: 18px; font-weight: bold; }
    QLabel[role="note"] { color: #5a6675; }
    QFrame[role="panel"] { background: #fbfcfe; border: 1px solid #8fa9c7; border-radius: 6px; }
    QLabel[role="waiting"] { background: #fff8dc; border: 1px solid #d9b44a; padding: 6px 14px; }
    QGroupBox { border: 1px solid #ccd5e0; border-radius: 4px; margin-top: 9px; padding-top: 6px; }
    QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #1e4e82; }
    QTabBar { font-weight: bold; }
    QTabBar::tab:!selected { font-weight: normal; }
    QTreeView::item, QListView::item { min-height: 22px; }
)";

/// Fusion, with our own drawings for the icons of message boxes and the arrows of the calendar.
class Look : public QProxyStyle {
public:
    Look() : QProxyStyle("Fusion") {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        static const QHash<StandardPixmap, QString> drawn{{SP_MessageBoxInformation, "information.ico"},
                                                          {SP_MessageBoxWarning, "exclamation.ico"},
                                                          {SP_MessageBoxQuestion, "help.ico"},
                                                          {SP_MessageBoxCritical, "tuqu.ico"},
                                                          {SP_ArrowLeft, "previous.ico"},
                                                          {SP_ArrowRight, "next.ico"}};
        if (const auto found = drawn.constFind(icon); found != drawn.cend()) {
            if (const QIcon own = picture(*found); !own.availableSizes().isEmpty())
                return own;
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // As large as the style's own icons were, so that a message keeps to one line where it can.
        constexpr int message_icon = 32;
        return metric == PM_MessageBoxIconSize ? message_icon
                                               : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QPalette palette()
{
    QPalette colours(QColor(0xe9, 0xee, 0xf4), QColor(0xf3, 0xf6, 0xfa));
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::AlternateBase, QColor(0xf2, 0xf6, 0xfb));
    colours.setColor(QPalette::Highlight, QColor(0x2b, 0x6c, 0xb0));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::Disabled, QPalette::Base, QColor(0xeb, 0xee, 0xf2));
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, QColor(0x8c, 0x95, 0xa1));
    return colours;
}

} // namespace

void install_look()
{
    QFont font;
    font.setFamilies({"Microsoft YaHei UI", "Noto Sans CJK SC"});
    font.setPixelSize(13);

    QApplication::setStyle(new Look);
    QApplication::setFont(font);
    QApplication::setPalette(palette());
    qApp->setStyleSheet(style_sheet);

    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    make_file_choosers_chinese();
}

namespace {

/// Reading a picture decodes its file, and a tree may show the same one on each of a hundred nodes: each
/// file is read once, until the pictures are taken from another folder or the application ends.
QHash<QString, QIcon>& read_pictures()
{
    static QHash<QString, QIcon> read;
    return read;
}

void forget_pictures()
{
    read_pictures().clear();
}

} // namespace

void use_pictures_of(const QDir& program_folder)
{
    forget_pictures();
    QDir::setSearchPaths("pics", {program_folder.filePath("pics")});
}

QIcon picture(const QString& file)
{
    if (file.isEmpty())
        return {};
    QHash<QString, QIcon>& read = read_pictures();
    auto found = read.constFind(file);
    if (found == read.cend()) {
        // Icons hold pixmaps, which must go before the application does.
        if (read.isEmpty())
            qAddPostRoutine(forget_pictures);
        found = read.insert(file, QIcon(picture_path(file)));
    }
    return *found;
}

QString picture_path(const QString& file)
{
    return "pics:" + file;
}

} // namespace korvel
