// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline_ui.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <iterator>

#include "savefile/fileio_ui.h"

const char kUsage[] =
    "Usage: quorvane [--] [FILE.srm]\n"
    "Opens the battery save FILE.srm (8192 or 16384 bytes) in the save editor;\n"
    "without FILE, an empty window. One copy runs per user: another start brings\n"
    "the running copy's window to the front (FILE is not opened there) and ends\n"
    "at once with exit code 1.\n"
    "\n"
    "  -h, --help     show this text and exit\n"
    "      --version  show the version and exit\n"
    "      --         end of options: the next argument is the file, even if it\n"
    "                 starts with a dash\n"
    "\n"
    "Qt's own options, such as -platform NAME, -style NAME and -reverse, are\n"
    "passed on to Qt. Any other option ends the editor with exit code 2.\n";

namespace {

// Qt's options that the application object takes from its arguments, with
// one dash or two: the window system's, the widgets' and the X11 platform's.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},     {"qwindowtitle", true},  {"reverse", false},
    {"session", true},      {"style", true},              {"stylesheet", true},    {"widgetcount", false},
    {"display", true},      {"geometry", true},           {"title", true},         {"icon", true},
    {"name", true},         {"visual", true},             {"nograb", false},       {"dograb", false},
};

// An argument as Qt reads its own: on Windows in the ANSI code page, as the
// entry point gives it to Qt; elsewhere the bytes as given.
std::string qtArgument(const QString &text)
{
#ifdef _WIN32
    return text.toLocal8Bit().toStdString();
#else
    return nativePath(text);
#endif
}

// The option `name` (as the parser names it, without dashes) as it was
// written among the options; with dashes of its own when no argument shows it.
QString spelled(const QStringList &arguments, const QString &name)
{
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString &argument = arguments[i];
        for (const QString &dashes : {QStringLiteral("--"), QStringLiteral("-")}) {
            const QString option = dashes + name;
            if (!name.isEmpty() && argument == option)
                return argument;
            if (argument.startsWith(option + u'='))
                return name.isEmpty() ? argument : option; // "-=x" has no name to show but itself
        }
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

std::string refusal(const QString &text)
{
    return "Quorvane: " + qtArgument(text) + "; 'quorvane --help' lists the options.\n";
}

} // namespace

TCommandLine readCommandLine(const std::vector<std::string> &arguments)
{
    QStringList texts;
    for (const std::string &argument : arguments)
        texts << pathText(argument);
    if (texts.isEmpty())
        texts << QStringLiteral("quorvane"); // the parser takes the first as the program's name

    QCommandLineParser parser;
    // -platform is one option, as Qt reads it, not the letters p, l, a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption &option : kQtOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name), QString(),
                                            option.takesValue ? QStringLiteral("value") : QString()));

    TCommandLine line;
    if (!parser.parse(texts)) {
        line.action = TCommandLine::Action::Refuse;
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
            line.problem = refusal(QStringLiteral("unknown option %1").arg(spelled(texts, unknown.constFirst())));
        } else {
            // A value missing or given to an option that takes none; the
            // parser's words name the option as written.
            QString text = parser.errorText();
            if (text.endsWith(u'.'))
                text.chop(1);
            line.problem = refusal(text);
        }
        return line;
    }
    if (parser.isSet(help))
        line.action = TCommandLine::Action::ShowHelp;
    else if (parser.isSet(version))
        line.action = TCommandLine::Action::ShowVersion;
    for (const QString &file : parser.positionalArguments())
        line.files.push_back(nativePath(file));
    for (const QtOption &option : kQtOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name))
            continue;
        if (!option.takesValue) {
            line.qtOptions.push_back(std::string("-") + option.name);
            continue;
        }
        for (const QString &value : parser.values(name)) {
            line.qtOptions.push_back(std::string("-") + option.name);
            line.qtOptions.push_back(qtArgument(value));
        }
    }
    return line;
}
