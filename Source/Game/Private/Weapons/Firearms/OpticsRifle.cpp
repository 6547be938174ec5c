/*
 * Adds a gamepad trigger effect to each shot: the resistance goes when the shot leaves, and a
 * one-off timer brings it back if the clip still covers another shot.
 */
#include "Weapons/Firearms/OpticsRifle.h"

#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

namespace OpticsRifleTrigger
{
constexpr float ThresholdStart = 0.2f;
constexpr float ThresholdEnd = 0.7f;
constexpr int32 Strength = 5;
}

AOpticsRifle::AOpticsRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AOpticsRifle::Shoot()
{
	Super::Shoot();
	const APawn* Pawn = GetOwnerCharacter();
	AMyPlayerController* Controller = Pawn ? Cast<AMyPlayerController>(Pawn->GetController()) : nullptr;
	UWorld* World = GetWorld();
	if (!Controller || !World)
	{
		return;
	}
	using namespace OpticsRifleTrigger;
	Controller->SetGamepadTriggerThreshold(false, false, ThresholdStart, ThresholdEnd, Strength);

	// Re-armed after one shot interval (with a little slack); every shot arms its own timer, and
	// none can be cancelled.
	TWeakObjectPtr<AMyPlayerController> WeakController = Controller;
	// A lambda timer is not bound to the rifle, so ClearAllTimersForObject in EndPlay leaves it
	// running; the weak pointers tell it when either object is gone.
	TWeakObjectPtr<AOpticsRifle> WeakRifle = this;
	FTimerDelegate ReArm = FTimerDelegate::CreateLambda([WeakController, WeakRifle]()
	{
		AMyPlayerController* ShotController = WeakController.Get();
		const AOpticsRifle* Rifle = WeakRifle.Get();
		if (ShotController && Rifle && Rifle->CurrentAmmoInClip >= Rifle->GetWeaponConfig().AmmoPerShot)
		{
			ShotController->SetGamepadTriggerThreshold(true, false, ThresholdStart, ThresholdEnd, Strength);
		}
	});
	FTimerHandle Unkept;
	// At 595 shots per minute this waits 60 / 600 = 0.1 s; the added 5 also keeps a rate of 0 from
	// dividing by zero.
	World->GetTimerManager().SetTimer(Unkept, ReArm, 60.f / static_cast<float>(GetWeaponConfig().RateOfFire + 5), false);
}
