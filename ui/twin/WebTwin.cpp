#include "WebTwin.h"

#include "TwinSceneJson.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

WebTwin* current = nullptr;

emscripten::val Page()
{
    return emscripten::val::global("quarvexTwin");
}

} // namespace

WebTwin::WebTwin() : mirror_(*this)
{
    current = this;
    // A screen reader listens through the twin from the start, as a reader on a desktop does once Qt has joined
    // its bus: Qt for the web has no bridge that would say so, and what waits for a reader (the first report)
    // would wait for ever.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

WebTwin::~WebTwin()
{
    current = nullptr;
}

void WebTwin::Show(const TwinScene& scene)
{
    const QByteArray json = TwinSceneJson::Encode(scene);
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
