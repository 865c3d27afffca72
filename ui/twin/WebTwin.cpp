#include "WebTwin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

WebTwin* current = nullptr;

QJsonArray Controls(const std::vector<TwinControl>& controls)
{
    QJsonArray list;
    for (const TwinControl& control : controls) {
        list.append(QJsonObject {{QStringLiteral("id"), control.id},
                                 {QStringLiteral("name"), control.name},
                                 {QStringLiteral("description"), control.description},
                                 {QStringLiteral("enabled"), control.enabled},
                                 {QStringLiteral("checkable"), control.checkable},
                                 {QStringLiteral("checked"), control.checked}});
    }
    return list;
}

QJsonObject Window(const TwinWindow& window)
{
    QJsonArray texts;
    for (const TwinText& text : window.texts) {
        texts.append(QJsonObject {{QStringLiteral("heading"), text.heading},
                                  {QStringLiteral("lines"), QJsonArray::fromStringList(text.lines)}});
    }
    QJsonArray menus;
    for (const TwinMenu& menu : window.menus)
        menus.append(QJsonObject {{QStringLiteral("name"), menu.name}, {QStringLiteral("items"), Controls(menu.items)}});
    return {{QStringLiteral("id"), window.id},         {QStringLiteral("title"), window.title},
            {QStringLiteral("dialog"), window.dialog}, {QStringLiteral("texts"), texts},
            {QStringLiteral("controls"), Controls(window.controls)}, {QStringLiteral("menus"), menus}};
}

emscripten::val Page()
{
    return emscripten::val::global("quarvexTwin");
}

} // namespace

WebTwin::WebTwin() : mirror_(*this)
{
    current = this;
}

WebTwin::~WebTwin()
{
    current = nullptr;
}

void WebTwin::Show(const TwinScene& scene)
{
    QJsonArray windows;
    for (const TwinWindow& window : scene.windows)
        windows.append(Window(window));
    const QJsonObject whole {{QStringLiteral("windows"), windows}, {QStringLiteral("focus"), scene.focus}};
    const QByteArray json = QJsonDocument(whole).toJson(QJsonDocument::Compact);
    Page().call<void>("show", emscripten::val::global("JSON").call<emscripten::val>("parse", json.toStdString()));
}

void WebTwin::Announce(const QString& words, bool urgent)
{
    Page().call<void>("announce", words.toStdString(), urgent);
}

void WebTwin::PressFromPage(const std::string& id)
{
    if (current != nullptr)
        current->mirror_.Press(QString::fromStdString(id));
}

void WebTwin::FocusFromPage(const std::string& id)
{
    if (current != nullptr)
        current->mirror_.Focus(QString::fromStdString(id));
}

EMSCRIPTEN_BINDINGS(quarvex_twin)
{
    emscripten::function("quarvexTwinPress", &WebTwin::PressFromPage);
    emscripten::function("quarvexTwinFocus", &WebTwin::FocusFromPage);
}
