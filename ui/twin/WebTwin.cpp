#include "WebTwin.h"

#include "TwinSceneJson.h"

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
