/*
 * Creates the services tied to the game instance's lifetime, tells callers when the active pad
 * family changes, and hands out one shared byte buffer that is built on first request.
 */
#include "Core/MyGameInstance.h"

#include "Core/MyActivityManager.h"
#include "GenericPlatform/InputDeviceScope.h"
#include "LevelFlow/SkippingComponent.h"

namespace MyGameInstancePrivate
{
const TCHAR* const DualSenseDeviceName = TEXT("DualSense");
const TCHAR* const DualShock4DeviceName = TEXT("DualShock4");
const TCHAR* const XInputDeviceName = TEXT("XInputController");
}

UMyGameInstance::UMyGameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SkippingComponent = CreateDefaultSubobject<USkippingComponent>(TEXT("SkippingComponent"));
}

void UMyGameInstance::Init()
{
	Super::Init();

	UClass* ManagerClass = PlatformMyActivityManagerClass.Get();
	// An unset or unsuitable configured class falls back to the base manager, so NewObject always
	// gets a usable type.
	if (!ManagerClass || !ManagerClass->IsChildOf(UMyActivityManager::StaticClass()))
	{
		ManagerClass = UMyActivityManager::StaticClass();
	}
	MyActivityManager = NewObject<UMyActivityManager>(this, ManagerClass);
}

bool UMyGameInstance::UpdateCurrentGamepadType()
{
	// Which pad family the player holds is only known from the device producing the input now.
	const FInputDeviceScope* Scope = FInputDeviceScope::GetCurrent();
	// Outside input processing there is no scope, so the last known type stays.
	if (!Scope)
	{
		return false;
	}
	const FString& Identifier = Scope->HardwareDeviceIdentifier;
	if (Identifier.Equals(MyGameInstancePrivate::DualSenseDeviceName, ESearchCase::IgnoreCase)
		|| Identifier.Equals(MyGameInstancePrivate::DualShock4DeviceName, ESearchCase::IgnoreCase))
	{
		if (CurrentGamepadType != 1)
		{
			CurrentGamepadType = 1;
			return true;
		}
	}
	// An identifier matching none of the names, such as another device's, changes nothing. A
	// second call from the same pad returns false, since only a change counts.
	if (Identifier.Equals(MyGameInstancePrivate::XInputDeviceName, ESearchCase::IgnoreCase) && CurrentGamepadType != 0)
	{
		CurrentGamepadType = 0;
		return true;
	}
	return false;
}

TSharedPtr<TArray<uint8>> UMyGameInstance::GetSaveBytesCache()
{
	// Callers share this one array, so a write through one pointer is seen by all holders.
	if (!SaveBytesCache)
	{
		SaveBytesCache = MakeShared<TArray<uint8>>();
	}
	return SaveBytesCache;
}
