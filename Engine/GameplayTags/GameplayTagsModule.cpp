#include "GameplayTagsManager.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

// At start-up the config system is up: the manager completes the native tags defined before
// main and reads Config/DefaultGameplayTags.ini.
class FGameplayTagsModule : public IModuleInterface
{
public:
	void StartupModule() override { UGameplayTagsManager::Get().LoadConfigTagsOnce(); }
};

IMPLEMENT_MODULE(FGameplayTagsModule, GameplayTags)
