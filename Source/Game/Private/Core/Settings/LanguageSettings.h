#pragma once

// ULanguageSettings: the culture each game language shows its text in, read from the game
// configuration file (section "/Script/Game.LanguageSettings").

#include "CoreMinimal.h"
#include "Core/Settings/UserSettingsTypes.h"
#include "Engine/DeveloperSettings.h"

#include "LanguageSettings.generated.h"

UCLASS(Config = Game, DefaultConfig, meta = (DisplayName = "Language Settings"))
class ULanguageSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	// Culture name by game language, in the file's order: detecting the system language walks it
	// from the front.
	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Language")
	TMap<ELanguage, FString> LanguageMap;

	// The culture of Language, else English's; null when neither has an entry.
	const FString* FindCultureName(int32 Language) const;
};
