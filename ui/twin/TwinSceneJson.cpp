/*
 * Turns a scene into JSON text by walking it from the top: Encode takes each window through
 * Window, which uses Controls both for the window's own controls and for its menus' items. Arrays
 * keep the order of the vectors, so the reading and focus order survives. The keys are written out
 * by hand, so a new struct field stays out of the JSON until it is added here too.
 */
#include "TwinSceneJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray Controls(const std::vector<TwinControl>& controls)
{
    QJsonArray list;
    for (const TwinControl& control : controls) {
        // Each key is written even when its value is empty or false, so the page finds the same
        // shape for each control.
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
        texts.append(QJsonObject {{QStringLiteral("id"), text.id},
                                  {QStringLiteral("heading"), text.heading},
                                  {QStringLiteral("lines"), QJsonArray::fromStringList(text.lines)}});
    }
    QJsonArray menus;
    for (const TwinMenu& menu : window.menus)
        menus.append(
            QJsonObject {{QStringLiteral("name"), menu.name}, {QStringLiteral("items"), Controls(menu.items)}});
    return {{QStringLiteral("id"), window.id},
            {QStringLiteral("title"), window.title},
            {QStringLiteral("dialog"), window.dialog},
            {QStringLiteral("texts"), texts},
            {QStringLiteral("controls"), Controls(window.controls)},
            {QStringLiteral("menus"), menus}};
}

} // namespace

QByteArray TwinSceneJson::Encode(const TwinScene& scene)
{
    QJsonArray windows;
    for (const TwinWindow& window : scene.windows)
        windows.append(Window(window));
    const QJsonObject whole {{QStringLiteral("windows"), windows}, {QStringLiteral("focus"), scene.focus}};
    // QJsonObject sorts its keys, so a scene with no windows and no focus gives
    // {"focus":"","windows":[]}. The bytes are UTF-8, which WebTwin::Show hands to JSON.parse.
    return QJsonDocument(whole).toJson(QJsonDocument::Compact);
}
