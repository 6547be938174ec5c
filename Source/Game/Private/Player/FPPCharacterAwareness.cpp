// AFPPCharacter: what the crosshair rests on (friendlies, the aimed enemy and its marking, the
// aggressor hand-over) and how much the enemies around know of the player (detection levels,
// indicators, map icons and the battle state).

#include "Player/FPPCharacter.h"

#include "AI/AggressorsInterface.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Enemies/FriendlyAICharacter.h"
#include "Engine/World.h"
#include "GameFramework/GameStateBase.h"
#include "HUD/CursorColorInfluencer.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/Markers/Marker3DInterface.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "HUD/PlayerDetectionComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"

namespace FPPCharacterAwarenessPrivate
{
// Read in UpdateFriendlyUnderCrosshair for aimed actors that are not pawns. Pawns are judged by
// team attitude instead, so the tag has no effect on them there.
const FName PlayerCantShootTag(TEXT("PlayerCantShoot"));
// Displayed levels above 0 and below this count as partial. The battle start tests for equality
// with it, so the code relies on levels topping out at exactly 100.
constexpr float FullDetection = 100.0f;

// The controller that takes the aggressor notifications for Actor: a pawn's own, else its
// instigator's.
IAggressorsInterface* FindAggressorsReceiver(const AActor* Actor)
{
	if (Actor == nullptr)
	{
		return nullptr;
	}
	AController* Controller = nullptr;
	if (const APawn* Pawn = Cast<APawn>(Actor))
	{
		Controller = Pawn->GetController();
	}
	// Reached by actors that are not pawns, such as something a pawn spawned, and by pawns nobody
	// possesses. If the instigator has no controller either, the cast of null gives null and the
	// caller skips the notification.
	if (Controller == nullptr)
	{
		Controller = Actor->GetInstigatorController();
	}
	return Cast<IAggressorsInterface>(Controller);
}

// An actor without a health component counts as not alive here, so scenery is ruled out as an
// enemy. OnPlayerDetected reads the same case the other way and lets a detector without health
// through.
bool IsAliveByHealth(const AActor* Actor)
{
	const UHealthComponent* Health = Actor != nullptr ? Actor->FindComponentByClass<UHealthComponent>() : nullptr;
	return Health != nullptr && Health->IsAlive();
}

UObjectOnMapComponent* FindDetectorMapIcon(const AActor* Owner)
{
	if (Owner == nullptr)
	{
		return nullptr;
	}
	// Once a gameplay component exists its answer is final, even a null one; the search on the
	// owner itself is only for owners without that component.
	if (const UGameplayComponent* Gameplay = Owner->FindComponentByClass<UGameplayComponent>())
	{
		return Gameplay->GetCharacterOnMapComponent();
	}
	return Owner->FindComponentByClass<UObjectOnMapComponent>();
}
}

// Relies on the FriendlyUnderCrosshair left by the last UpdateFriendlyUnderCrosshair, so that has
// to run first. The limit is inclusive: with the closest hit at 800, a range of 800 is true and
// 799 is false.
bool AFPPCharacter::IsAimingAtFriendly(float Range)
{
	const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(GetController());
	return PlayerController != nullptr && FriendlyUnderCrosshair != nullptr && Range >= PlayerController->GetClosestDistance();
}

bool AFPPCharacter::IsViewInScopeMode() const
{
	const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(GetController());
	return PlayerController != nullptr && PlayerController->bScopeViewActive;
}

// CurrentAggressor does not keep its actor alive. Once that actor is gone, Get() gives null and
// there is no old receiver left to tell.
void AFPPCharacter::SetCurrentAggressor(AActor* Other)
{
	using namespace FPPCharacterAwarenessPrivate;
	// UpdateAimedEnemy passes the same enemy again on each update while the aim rests on it; this
	// return keeps the receiver from being notified over and over.
	if (Other == CurrentAggressor.Get())
	{
		return;
	}
	// Removal comes before the add because both actors may resolve to the same controller. The
	// other way round, the removal would undo the registration just made.
	if (IAggressorsInterface* OldReceiver = FindAggressorsReceiver(CurrentAggressor.Get()))
	{
		OldReceiver->RemoveAggressor(this);
	}
	if (IAggressorsInterface* NewReceiver = FindAggressorsReceiver(Other))
	{
		NewReceiver->AddAggressor(this);
	}
	CurrentAggressor = Other;
}

void AFPPCharacter::UpdateFriendlyUnderCrosshair()
{
	// Cleared up front, so each early return below leaves no friendly from an earlier update
	// behind.
	FriendlyUnderCrosshair = nullptr;
	const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(GetController());
	AActor* Aimed = PlayerController != nullptr ? PlayerController->AimingTarget.Get() : nullptr;
	if (!IsValid(Aimed))
	{
		return;
	}

	const AFriendlyAICharacter* FriendlyAI = Cast<AFriendlyAICharacter>(Aimed);
	// A friendly AI that may be shot is not settled here. It falls through to the pawn branch,
	// where its attitude decides.
	if (FriendlyAI != nullptr && !FriendlyAI->FriendlyParams.bCanBeShotByPlayer)
	{
		FriendlyUnderCrosshair = Aimed;
	}
	else if (const APawn* AimedPawn = Cast<APawn>(Aimed))
	{
		// The attitude is asked from the aimed pawn's side towards the player, and neutral counts
		// as friendly because only Hostile is excluded.
		if (UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(AimedPawn, this) != ETeamAttitude::Hostile)
		{
			// Friends that may be hurt by friendly fire are fair to shoot through.
			const UAIComponent* AI = AimedPawn->FindComponentByClass<UAIComponent>();
			if (AI == nullptr || !AI->AIParams.bCanBeDamagedByFriendly)
			{
				FriendlyUnderCrosshair = Aimed;
			}
		}
	}
	else if (Aimed->ActorHasTag(FPPCharacterAwarenessPrivate::PlayerCantShootTag))
	{
		FriendlyUnderCrosshair = Aimed;
	}

	// A friendly under the crosshair ends the aggressor state at once, so the former target's
	// controller is told that this character no longer threatens it.
	if (FriendlyUnderCrosshair != nullptr && CurrentAggressor.IsValid())
	{
		SetCurrentAggressor(nullptr);
	}
}

void AFPPCharacter::UpdateWeaponObstructionAndNames(float DeltaSeconds)
{
	const bool bWeaponHeld = WeaponComponent != nullptr && WeaponComponent->GetCurrentWeapon() != nullptr;
	// The weapon test must stay first: it short-circuits the range query when there is no weapon
	// component or nothing is held.
	bAimingAtFriendly = bWeaponHeld && IsAimingAtFriendly(WeaponComponent->GetCurrentWeaponRange());
	if (WeaponComponent != nullptr)
	{
		// Passed on every update, false included, since this is also what lifts the obstruction
		// once the aim leaves the friendly.
		WeaponComponent->SetShootingObstructed(bAimingAtFriendly);
	}
	// The name has its own distance and needs no weapon in hand. Tagged objects and other friendly
	// pawns can block shooting, but only an AFriendlyAICharacter shows a name.
	const bool bShowName = IsAimingAtFriendly(DisplayFriendlyNameDistance) && Cast<AFriendlyAICharacter>(FriendlyUnderCrosshair) != nullptr;
	CurrentFriendlyDisplayingName = bShowName ? FriendlyUnderCrosshair.Get() : nullptr;
	if (WeaponComponent != nullptr)
	{
		WeaponComponent->HideWeaponWhenLookingAtFriendly(DeltaSeconds);
	}
}

// Looks for a living, hostile actor within weapon range under the crosshair, then marks it when
// aiming and makes it the current aggressor. Without such an actor the previous aggressor is
// released, so lowering the weapon or looking away is enough to end it.
void AFPPCharacter::UpdateAimedEnemy(float DeltaSeconds)
{
	using namespace FPPCharacterAwarenessPrivate;
	bAimingAtEnemy = false;
	const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(GetController());
	AActor* Enemy = nullptr;
	if (PlayerController != nullptr && WeaponComponent != nullptr && WeaponComponent->GetCurrentWeapon() != nullptr)
	{
		const FHitResult& Hit = PlayerController->Closest;
		AActor* HitActor = Hit.bBlockingHit ? Hit.GetActor() : nullptr;
		// The range is measured from the character's location to the impact point, not from the
		// camera. The cheap checks come first and the team query last.
		if (IsValid(HitActor) && Cast<ICursorColorInfluencer>(HitActor) != nullptr
			&& FVector::Dist(GetActorLocation(), Hit.ImpactPoint) <= WeaponComponent->GetCurrentWeaponRange()
			&& IsAliveByHealth(HitActor)
			&& UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(this, HitActor) == ETeamAttitude::Hostile)
		{
			Enemy = HitActor;
		}
	}

	if (Enemy == nullptr)
	{
		if (CurrentAggressor.IsValid())
		{
			SetCurrentAggressor(nullptr);
		}
		return;
	}

	bAimingAtEnemy = true;
	// Only a real aim marks; hip fire never does.
	const UWorld* World = GetWorld();
	if (AimingComponent != nullptr && AimingComponent->IsAiming() && World != nullptr && World->GetGameState() != nullptr)
	{
		if (IMarker3DInterface* Marker = Cast<IMarker3DInterface>(Enemy))
		{
			// Aimed time grows on each update spent aiming at the enemy, while Mark is called only
			// as long as the marker reports itself unmarked.
			Marker->AddAimedTime(DeltaSeconds);
			if (!Marker->IsMarked())
			{
				Marker->Mark();
			}
		}
	}
	SetCurrentAggressor(Enemy);
}

void AFPPCharacter::OnPlayerDetected(AActor* DetectorActor)
{
	APawn* Detector = Cast<APawn>(DetectorActor);
	if (Detector == nullptr || UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Detector, this) != ETeamAttitude::Hostile)
	{
		return;
	}
	UPlayerDetectionComponent* Detection = Detector->FindComponentByClass<UPlayerDetectionComponent>();
	// A detector that is already listed ends here, so repeated reports add no duplicate entry and
	// do not replay the sound or reactivate the icon.
	if (Detection == nullptr || PlayerDetectors.Contains(Detection))
	{
		return;
	}
	const UHealthComponent* Health = Detector->FindComponentByClass<UHealthComponent>();
	if (Health != nullptr && Health->IsDead())
	{
		return;
	}
	PlayerDetectors.Add(Detection);
	if (UObjectOnMapComponent* Icon = FPPCharacterAwarenessPrivate::FindDetectorMapIcon(Detector))
	{
		Icon->ActivateIcon();
	}
	// A new detector makes itself heard, where it stands.
	if (DetectionSound && FPPHUDWidget && FPPHUDWidget->bDetectionSoundEnabled)
	{
		UGameplayStatics::PlaySoundAtLocation(this, DetectionSound, Detector->GetActorLocation(), 1.0f, 1.0f);
	}
}

// Rebuilds the three levels from zero as the maximum over all detectors, drops those that lost the
// player, then compares the new visual level with the previous one to announce battle changes.
// With displayed levels of 40 and 75, VisualDetectionLevel becomes 75.
void AFPPCharacter::UpdatePlayerDetection(float DeltaSeconds)
{
	using namespace FPPCharacterAwarenessPrivate;
	const float PreviousVisualLevel = VisualDetectionLevel;
	VisualDetectionLevel = 0.0f;
	SoundDetectionLevel = 0.0f;
	MaxRawDetectionLevel = 0.0f;
	TArray<UPlayerDetectionComponent*> Partial;
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	const bool bKeepIcons = Settings != nullptr && Settings->GetEnemyIconAlwaysVisible();

	for (int32 Index = 0; Index < PlayerDetectors.Num();)
	{
		UPlayerDetectionComponent* Detection = PlayerDetectors[Index].Get();
		if (Detection == nullptr)
		{
			// RemoveAt moves the next entry into this slot, so Index must stay where it is;
			// advancing would skip a detector.
			PlayerDetectors.RemoveAt(Index);
			continue;
		}
		const float Displayed = Detection->UpdateDisplayedLevel(DeltaSeconds);
		const float Raw = Detection->GetRawDetectionLevel();
		SoundDetectionLevel = FMath::Max(SoundDetectionLevel, Detection->GetSoundDetectionLevel());
		bool bRemoved = false;
		if (Displayed > 0.0f && Displayed < FullDetection)
		{
			Partial.Add(Detection);
		}
		else if (Displayed == 0.0f && SoundDetectionLevel == 0.0f)
		{
			// Neither seen nor heard by this one (nor an earlier one): it lets go of the player.
			if (!bKeepIcons)
			{
				if (UObjectOnMapComponent* Icon = FindDetectorMapIcon(Detection->GetOwner()))
				{
					Icon->OnZeroVisualAttentionReached();
				}
			}
			Detection->SetIndicatorVisible(false);
			PlayerDetectors.RemoveAt(Index);
			bRemoved = true;
		}
		VisualDetectionLevel = FMath::Max(VisualDetectionLevel, Displayed);
		// A detector removed just above still adds its raw level to this update's maximum.
		MaxRawDetectionLevel = FMath::Max(MaxRawDetectionLevel, Raw);
		if (!bRemoved)
		{
			++Index;
		}
	}

	// At full detection the partial indicators are not raised here; the step into battle below
	// shows those of all detectors together.
	if (VisualDetectionLevel < FullDetection)
	{
		for (UPlayerDetectionComponent* Detection : Partial)
		{
			Detection->SetIndicatorVisible(true);
		}
	}

	// Fires on the step up to 100 only, not while the level stays there. A dip to 80 and back
	// announces the battle again if 80 is above the turn-off threshold, with no end in between, so
	// listeners must bear a repeated true.
	if (VisualDetectionLevel == FullDetection && PreviousVisualLevel < FullDetection)
	{
		OnBattleStateChanged.Broadcast(true);
		for (const TWeakObjectPtr<UPlayerDetectionComponent>& Detector : PlayerDetectors)
		{
			if (UPlayerDetectionComponent* Detection = Detector.Get())
			{
				Detection->SetIndicatorVisible(true);
			}
		}
	}
	else if (PreviousVisualLevel > VisualAttentionMusicTurnoffThreshold && VisualDetectionLevel <= VisualAttentionMusicTurnoffThreshold)
	{
		// Sent on crossing the threshold downwards. With a threshold of 30, going from 35 to 30
		// sends it and from 30 to 20 does not. A rise to 50 that falls back sends it too, though
		// no battle was announced.
		OnBattleStateChanged.Broadcast(false);
	}

	// The visual level is the maximum, so zero means that no detector displays anything. Those
	// still listed are kept by sound alone, and their indicators are hidden.
	if (VisualDetectionLevel == 0.0f)
	{
		for (const TWeakObjectPtr<UPlayerDetectionComponent>& Detector : PlayerDetectors)
		{
			if (UPlayerDetectionComponent* Detection = Detector.Get())
			{
				Detection->SetIndicatorVisible(false);
			}
		}
	}
}
