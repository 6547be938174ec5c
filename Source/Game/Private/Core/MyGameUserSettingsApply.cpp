// Applying the non-video options, the first run and the game's languages.

#include "Core/MyGameUserSettings.h"

void UMyGameUserSettings::ApplyNonResolutionSettings()
{
	Super::ApplyNonResolutionSettings();
}

void UMyGameUserSettings::ApplyGameSettings()
{
}

void UMyGameUserSettings::LoadGameSettings()
{
	ApplyUpscalingSettings();
	ApplyNonResolutionSettings();
	UpdateMeshLODDistanceScale();
	// TMap::Add would overwrite the entry, so the flag protects the first value: with method 1 at
	// the first load and 2 chosen later, a second load applies 2 but the session-start value stays
	// 1.
	if (!bInitialSessionValuesRecorded)
	{
		InitialGameSessionIntValues.Add(EGameOption::UpscalingMethod, UpscalingMethod);
		bInitialSessionValuesRecorded = true;
	}
}

void UMyGameUserSettings::SetLanguage(int32 Value)
{
	Language = Value;
}

bool UMyGameUserSettings::SetLanguageFromCultureName(const FString& /*CultureName*/)
{
	return false;
}

TArray<FString> UMyGameUserSettings::GetCultureNames() const
{
	return {};
}
