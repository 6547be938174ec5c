// Stands in front of the system's nlohmann/json_fwd.hpp for every target (see CMakeLists.txt): JSON
// is parsed by the content loader (Engine/Engine/Content/ContentValue.cpp) and by the JSON reader
// (Engine/Online/Json/Serialization/JsonParser.cpp) and read everywhere else through FContentValue
// or FJsonObject, so nlohmann's types never spread through the engine or the game.
#ifdef CS_WITH_NLOHMANN_JSON
#include_next <nlohmann/json_fwd.hpp>
#else
#error "nlohmann/json_fwd.hpp is for the content loader's and the JSON reader's parsers only; read JSON through FContentValue (Content/ContentValue.h) or FJsonObject (Dom/JsonObject.h)"
#endif
