/*
 * Manages a decal's material, its timed fades and its removal. SetFadeOut records the start time
 * and sets a life span timer covering delay plus duration; GetFadeAlpha computes opacity from the
 * same recorded values on demand. When the timer fires, LifeSpanCallback destroys the component
 * and, after a fade, possibly its owner.
 */
#include "Components/DecalComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "Materials/MaterialInstanceDynamic.h"

UDecalComponent::UDecalComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bDestroyOwnerAfterFade(true)
{
	bCanEverAffectNavigation = false;
}

UMaterialInstanceDynamic* UDecalComponent::CreateDynamicMaterialInstance()
{
	// An existing dynamic instance is reused, so repeated calls return the same object; with no
	// material the result is null.
	if (UMaterialInstanceDynamic* Existing = Cast<UMaterialInstanceDynamic>(DecalMaterial))
	{
		return Existing;
	}
	UMaterialInstanceDynamic* Instance = DecalMaterial ? UMaterialInstanceDynamic::Create(DecalMaterial, this) : nullptr;
	if (Instance)
	{
		DecalMaterial = Instance;
	}
	return Instance;
}

void UDecalComponent::SetFadeOut(float StartDelay, float Duration, bool bInDestroyOwnerAfterFade)
{
	FadeStartDelay = FMath::Max(StartDelay, 0.0f);
	FadeDuration = FMath::Max(Duration, 0.0f);
	bDestroyOwnerAfterFade = bInDestroyOwnerAfterFade;
	const UWorld* World = GetWorld();
	FadeOutStartTime = World ? World->GetTimeSeconds() : 0.0;
	// The timer ends just as the opacity reaches zero. With delay and duration both 0 the sum is
	// 0, which clears the timer and leaves no fade-out.
	SetLifeSpan(FadeStartDelay + FadeDuration);
}

void UDecalComponent::SetFadeIn(float StartDelay, float Duration)
{
	FadeInStartDelay = FMath::Max(StartDelay, 0.0f);
	FadeInDuration = FMath::Max(Duration, 0.0f);
	const UWorld* World = GetWorld();
	FadeInStartTime = World ? World->GetTimeSeconds() : 0.0;
}

void UDecalComponent::SetLifeSpan(float LifeSpan)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	if (LifeSpan > 0.0f)
	{
		World->GetTimerManager().SetTimer(TimerHandle_DestroyDecalComponent, this, &UDecalComponent::LifeSpanCallback, LifeSpan, false);
	}
	else
	{
		World->GetTimerManager().ClearTimer(TimerHandle_DestroyDecalComponent);
	}
}

float UDecalComponent::GetFadeAlpha() const
{
	// Renderer-side opacity from the fade settings, on the world's game clock.
	const UWorld* World = GetWorld();
	const double Now = World ? World->GetTimeSeconds() : 0.0;
	float Alpha = 1.0f;
	if (FadeInDuration > 0.0f || FadeInStartDelay > 0.0f)
	{
		const double SinceFadeIn = Now - FadeInStartTime - FadeInStartDelay;
		// Opacity stays 0 through the delay, then rises linearly; a zero duration jumps straight
		// to 1 and avoids a division by zero.
		Alpha = SinceFadeIn <= 0.0 ? 0.0f : (FadeInDuration > 0.0f ? float(FMath::Min(SinceFadeIn / FadeInDuration, 1.0)) : 1.0f);
	}
	if (FadeDuration > 0.0f || FadeStartDelay > 0.0f)
	{
		const double SinceFadeOut = Now - FadeOutStartTime - FadeStartDelay;
		if (SinceFadeOut > 0.0)
		{
			// Multiplying lets both fades overlap. With delay 2 and duration 4, five seconds after
			// the start gives 1 - 3/4 = 0.25.
			Alpha *= FadeDuration > 0.0f ? float(FMath::Max(1.0 - SinceFadeOut / FadeDuration, 0.0)) : 0.0f;
		}
	}
	return Alpha;
}

void UDecalComponent::OnUnregister()
{
	if (UWorld* World = GetWorld())
	{
		// Stops the pending callback from firing on a component that is no longer registered.
		World->GetTimerManager().ClearTimer(TimerHandle_DestroyDecalComponent);
	}
	Super::OnUnregister();
}

void UDecalComponent::LifeSpanCallback()
{
	// The life span or fade is over: the decal goes, with its owner when the fade said so
	// (never the world settings actor, which spawned decals merely belong to).
	AActor* Owner = GetOwner();
	// The owner and the fade state are read before DestroyComponent, which detaches the component
	// from its owner. A plain SetLifeSpan without fade settings leaves the owner alive.
	const bool bFaded = FadeDuration > 0.0f || FadeStartDelay > 0.0f;
	DestroyComponent();
	if (bDestroyOwnerAfterFade && bFaded && IsValid(Owner) && !Owner->IsA<AWorldSettings>())
	{
		Owner->Destroy();
	}
}
