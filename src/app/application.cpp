#include "app/application.h"

#include "content/content.h"

namespace bw {

Application::Application(const Engine::Settings& settings) : engine_(settings) { RegisterContent(); }

} // namespace bw
