/*
 * Turns the settings' and HUD events into lines of text at the end of one shared log, with the
 * enumerator's name after an option event, so a test can compare what was raised and in which
 * order as plain strings.
 */
#include "UserSettingsOptionTestTypes.h"

namespace UserSettingsOptionTestTypesPrivate
{
FString OptionName(EGameOption GameOption)
{
	return StaticEnum<EGameOption>()->GetNameStringByValue(static_cast<int64>(GameOption));
}
}

TArray<FString>& OptionEventLog()
{
	// Made on the first call; the returned reference stays valid afterwards.
	static TArray<FString> Log;
	return Log;
}

void UOptionEventListener::OnGameOptionChanged(EGameOption GameOption)
{
	OptionEventLog().Add(TEXT("Changed ") + UserSettingsOptionTestTypesPrivate::OptionName(GameOption));
}

void UOptionEventListener::OnGameOptionPostChanged(EGameOption GameOption)
{
	OptionEventLog().Add(TEXT("PostChanged ") + UserSettingsOptionTestTypesPrivate::OptionName(GameOption));
}

void UOptionEventListener::OnGamepadPresetsReset()
{
	OptionEventLog().Add(TEXT("GamepadPresetsReset"));
}

void UOptionEventListener::OnImmersiveModeValueChanged()
{
	OptionEventLog().Add(TEXT("ImmersiveModeValueChanged"));
}
