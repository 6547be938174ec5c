/*
 * Keeps one mode flag and makes a post-process object and a weakly held light follow it.
 * Initialisation creates and applies the effect in game worlds only, so the other methods check
 * for null before touching it. Both switching methods change the flag first, then pass it on.
 */
#include "Player/Vision/PlayerNightVisionModeComponent.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Player/LightweightPostProcess.h"
#include "Sound/SoundBase.h"

UPlayerNightVisionModeComponent::UPlayerNightVisionModeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	// Without this flag the engine calls neither InitializeComponent nor UninitializeComponent.
	bWantsInitializeComponent = true;
}

void UPlayerNightVisionModeComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const UWorld* World = GetWorld();
	if (HasAnyFlags(RF_ClassDefaultObject) || !World || !World->IsGameWorld())
	{
		return;
	}
	if (!NightVisionPostProcess)
	{
		NightVisionPostProcess = NewObject<ULightweightPostProcess>(this, TEXT("NightVisionPostProcess"));
		// Rooting shields the object from garbage collection until UninitializeComponent unroots
		// it.
		NightVisionPostProcess->AddToRoot();
	}
	NightVisionPostProcess->Apply(NightVisionPostProcessData);
}

void UPlayerNightVisionModeComponent::UninitializeComponent()
{
	if (NightVisionPostProcess)
	{
		NightVisionPostProcess->Remove();
		NightVisionPostProcess->RemoveFromRoot();
		NightVisionPostProcess = nullptr;
	}
	Super::UninitializeComponent();
}

void UPlayerNightVisionModeComponent::ShowLightForMode() const
{
	// The weak pointer gives null once the light is destroyed; the true below carries the
	// visibility to child components.
	if (USceneComponent* Light = NightVisionLight.Get())
	{
		Light->SetVisibility(bNightVisionEnabled, true);
	}
}

void UPlayerNightVisionModeComponent::ToggleNightVisionMode(USceneComponent* Light)
{
	if (Light)
	{
		NightVisionLight = Light;
	}
	bNightVisionEnabled = !bNightVisionEnabled;
	ShowLightForMode();
	if (NightVisionPostProcess)
	{
		NightVisionPostProcess->bIsEnabled = bNightVisionEnabled;
	}
	// Chosen after the flip, so going from off to on picks NightVisionOnSound; an unset sound
	// plays nothing.
	if (USoundBase* Sound = bNightVisionEnabled ? NightVisionOnSound.Get() : NightVisionOffSound.Get())
	{
		UGameplayStatics::PlaySound2D(this, Sound, 1.0f, 1.0f, 0.0f, nullptr, nullptr, true);
	}
}

void UPlayerNightVisionModeComponent::SetNightVisionModeEnabled(bool bEnabled)
{
	if (bEnabled == bNightVisionEnabled)
	{
		return;
	}
	bNightVisionEnabled = bEnabled;
	if (NightVisionPostProcess)
	{
		NightVisionPostProcess->bIsEnabled = bEnabled;
	}
	ShowLightForMode();
}
