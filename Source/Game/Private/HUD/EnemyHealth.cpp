/*
 * Each tick picks a candidate from the crosshair, or else the friendly whose name is shown, and
 * compares it with the last tick's. A candidate that stays for a second tick becomes the displayed
 * target; when one changes or is lost, the hide timer starts, and on firing it plays the hide
 * animation and forgets the target. Until then the displayed target's health is still followed.
 * That health is read into TargetPercent after the bars are set, so a change reaches them on the
 * next tick.
 */
#include "HUD/EnemyHealth.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GenericTeamAgentInterface.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"
#include "Weapons/FPPWeaponComponent.h"

namespace EnemyHealthPrivate
{
UHealthComponent* HealthOf(const AActor* Actor)
{
	return Actor ? Actor->FindComponentByClass<UHealthComponent>() : nullptr;
}

bool EnemiesHealthBarsVisible()
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	return Settings && Settings->GetEnemiesHealthBarVisible();
}

bool CharacterNamesVisible()
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	return Settings && Settings->GetCharacterNamesVisible();
}

// SelfHitTestInvisible draws the widget without letting it take the mouse; Hidden, unlike
// Collapsed, keeps its place in the layout.
ESlateVisibility ShownIf(bool bShown)
{
	return bShown ? ESlateVisibility::SelfHitTestInvisible : ESlateVisibility::Hidden;
}
} // namespace EnemyHealthPrivate

UEnemyHealth::UEnemyHealth(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UEnemyHealth::IsEligibleTarget(const AActor* Actor) const
{
	const UHealthComponent* Health = EnemyHealthPrivate::HealthOf(Actor);
	if (!Health || !Health->bShowHealthBar)
	{
		return false;
	}
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	// The attitude asked for is the actor's towards the player, not the reverse.
	if (Player && FGenericTeamId::GetAttitude(Actor, Player) == ETeamAttitude::Hostile)
	{
		return true;
	}
	// Actors that are not hostile count only while the player's weapon can damage allies.
	return Player && Player->WeaponComponent && Player->WeaponComponent->CanDamageAllies();
}

void UEnemyHealth::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	using namespace EnemyHealthPrivate;
	Super::NativeTick(MyGeometry, InDeltaTime);

	CandidateTarget = nullptr;
	const AMyPlayerController* Controller = Cast<AMyPlayerController>(UGameplayStatics::GetPlayerController(this, 0));
	AActor* Aimed = Controller ? Controller->AimingTarget.Get() : nullptr;
	if (IsEligibleTarget(Aimed))
	{
		CandidateTarget = Aimed;
	}
	else
	{
		// Not an enemy under the crosshair: the friendly whose name the HUD shows, if any.
		const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
		CandidateTarget = Player ? Player->CurrentFriendlyDisplayingName.Get() : nullptr;
		if (StatusWidget)
		{
			StatusWidget->SetVisibility(ESlateVisibility::Hidden);
		}
		if (NameText)
		{
			NameText->SetVisibility(ShownIf(CharacterNamesVisible()));
		}
	}

	AActor* Candidate = CandidateTarget.Get();
	// One tick is not enough: a new candidate first goes through the other branch and takes over
	// on the tick after.
	if (Candidate && Candidate == PreviousCandidate.Get())
	{
		if (UWorld* World = GetWorld())
		{
			// Moving from one target to another starts the timer on the tick of the change; it is
			// cancelled here once the new one holds.
			World->GetTimerManager().ClearTimer(HideTimer);
		}
		if (HealthBarFront)
		{
			HealthBarFront->SetPercent(TargetPercent);
		}
		if (HealthBarBack)
		{
			HealthBarBack->SetPercent(TargetPercent);
		}
		PlayAnimation(ShowAnimation, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, false);
		// A steady candidate is the one on display (a new one takes over here).
		RefreshShownTarget(Candidate);
	}
	else
	{
		if (HealthBarFront)
		{
			const float Current = HealthBarFront->GetPercent();
			const float Difference = TargetPercent - Current;
			if (BarInterpSpeed > 0.f && FMath::Abs(Difference) >= 0.0001f)
			{
				// At speed 5 and a 0.02 s frame, a bar at 1.0 heading for 0.5 covers a tenth of
				// the gap and lands on 0.95; the cap at 1 keeps a long frame from overshooting.
				HealthBarFront->SetPercent(Current + Difference * FMath::Min(InDeltaTime * BarInterpSpeed, 1.f));
			}
		}
		if (HealthBarBack)
		{
			HealthBarBack->SetPercent(TargetPercent);
		}
		// Once nothing is aimed at, PreviousCandidate is empty on the next tick as well, so the
		// countdown is not restarted and can run out.
		if (PreviousCandidate.IsValid())
		{
			if (UWorld* World = GetWorld())
			{
				World->GetTimerManager().SetTimer(HideTimer, this, &UEnemyHealth::OnHideTimer, HideDelay, false);
			}
		}
	}

	PreviousCandidate = CandidateTarget;

	AActor* Displayed = DisplayedTarget.Get();
	if (Displayed && IsEligibleTarget(Displayed))
	{
		// Not null here: IsEligibleTarget has just found this component.
		UHealthComponent* Health = HealthOf(Displayed);
		if (Health->IsAlive())
		{
			const ESlateVisibility Bars = ShownIf(EnemiesHealthBarsVisible());
			if (HealthBarFront)
			{
				HealthBarFront->SetVisibility(Bars);
			}
			if (HealthBarBack)
			{
				HealthBarBack->SetVisibility(Bars);
			}
			TargetPercent = Health->GetHealthPercentage();
		}
		else
		{
			// The dead show no bar again.
			Health->bShowHealthBar = false;
			// The cleared flag makes the target ineligible from now on, so this branch does not
			// run for it again while the flag stays off.
			if (HealthBarFront)
			{
				HealthBarFront->SetPercent(0.f);
			}
			if (HealthBarBack)
			{
				HealthBarBack->SetPercent(0.f);
			}
			TargetPercent = 0.f;
		}
	}
}

void UEnemyHealth::RefreshShownTarget(AActor* Target)
{
	using namespace EnemyHealthPrivate;
	const UGameplayComponent* Gameplay = Target ? Target->FindComponentByClass<UGameplayComponent>() : nullptr;
	const FText Name = Gameplay ? Gameplay->OwnerDisplayedName : FText::GetEmpty();
	if (NameText)
	{
		NameText->SetText(Name);
		if (Name.IsEmpty())
		{
			NameText->SetVisibility(ESlateVisibility::Hidden);
		}
		else if (IsEligibleTarget(Target))
		{
			// An eligible target's name follows the health-bar option, not the names option.
			NameText->SetVisibility(ShownIf(EnemiesHealthBarsVisible()));
		}
		// A friendly's name keeps what the names setting gave it.
	}
	if (StatusWidget)
	{
		StatusWidget->SetColorAndOpacity(FLinearColor::White);
	}
	PlayAnimation(ShowAnimation, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, false);
	DisplayedTarget = Target;
}

void UEnemyHealth::OnHideTimer()
{
	PlayAnimation(HideAnimation, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, false);
	// With nothing displayed, NativeTick stops reading health and TargetPercent keeps its last
	// value.
	DisplayedTarget = nullptr;
}
