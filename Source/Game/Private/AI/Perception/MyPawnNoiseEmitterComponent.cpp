/*
 * Adds an on-screen readout to the engine's noise emitter, controlled by the debug switch that
 * UMySensingComponent holds for the process.
 */
#include "AI/Perception/MyPawnNoiseEmitterComponent.h"

#include "AI/Perception/MySensingComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "HAL/IConsoleManager.h"

UMyPawnNoiseEmitterComponent::UMyPawnNoiseEmitterComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// The constructor runs for the class default object and for every instance, but the console
	// command is to be registered once per process.
	static bool bRegistered = false;
	if (!bRegistered)
	{
		bRegistered = true;
		IConsoleManager::Get().RegisterConsoleCommand(TEXT("ToggleDebugNoiseInfo"), TEXT("Toggles drawing debug text with noise values."),
			FConsoleCommandDelegate::CreateStatic(&UMySensingComponent::ToggleDebugNoiseInfo));
	}
}

void UMyPawnNoiseEmitterComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	const UWorld* World = GetWorld();
	if (!UMySensingComponent::IsNoiseDebugOn() || !World || !GEngine)
	{
		return;
	}
	// A noise older than NoiseLifetime is shown as 0, although its volume is still stored.
	const float Local = World->TimeSince(LastLocalNoiseTime) > NoiseLifetime ? 0.f : LastLocalNoiseVolume;
	const float Remote = World->TimeSince(LastRemoteNoiseTime) > NoiseLifetime ? 0.f : LastRemoteNoiseVolume;
	// The component's ID as key makes each frame replace the previous line instead of adding one.
	GEngine->AddOnScreenDebugMessage(int32(GetUniqueID()), 0.5f, FColor::Yellow, FString::Printf(TEXT("[DebugNoise] Player noise local: %.2f, remote: %.2f"), Local, Remote));
}
