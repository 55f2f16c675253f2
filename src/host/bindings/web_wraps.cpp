#include "host/bindings/web_wraps.h"

#include "engine/device/web_request.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

void Engine_WebRequestWrap::Register(script::State& state) {
    state.Class<WebRequest, AsyncOperation>()
        .Static("Get", &WebRequest::Get)
        .Static("Post", &WebRequest::Post)
        .Static("Post",
                [](std::string url, const WebForm& form) { return WebRequest::Post(url, form.Data()); })
        .Property("url", &WebRequest::Url)
        .Property("error", &WebRequest::Failure)
        .Property("status", &WebRequest::Status)
        .Property("bytes", &WebRequest::Body)
        .Property("text", &WebRequest::Text)
        .Method("Abort", &WebRequest::Abort);
}

void Engine_WebFormWrap::Register(script::State& state) {
    state.Class<WebForm>()
        .Constructor<>()
        .Method("AddField", &WebForm::AddField)
        .Property("data", &WebForm::Data);
}

}  // namespace Telvar
