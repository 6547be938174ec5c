/*
 * Runs a scripted firefight on timers and logs what the first-person HUD shows. BeginPlay starts a
 * repeating one-second Report and puts Arm off to the next tick. Arm finds the player, gives it
 * the rifle and starts a loop in which StartBurst opens fire and sets a one-shot timer for
 * StopBurst, which ceases fire, refreshes the ammunition counters and lets the dummy hit back.
 * Player is the link between these steps: Arm sets it, and until then bursts do nothing and Report
 * writes only that there is no HUD.
 */
#include "Dev/DevHUDDirector.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/WidgetSwitcher.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dev/DevShootingRange.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/InteractionText.h"
#include "HUD/Reticle.h"
#include "HUD/StaticText.h"
#include "HUD/UIFunctionLibrary.h"
#include "HUD/UIManager.h"
#include "HUD/UIPrompts.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/Rifle.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevHUD, Log, All);

namespace DevHUDDirectorPrivate
{
FString TextOf(const UStaticText* Text)
{
	return Text ? Text->GetText().ToString() : FString(TEXT("-"));
}

// Gives each line's render translation, rounded to whole units, then the colour of the first line
// alone. Translations of (0,-12) and (12,0) print as "(0,-12) (12,0) colour (...)". A null line
// prints as (0,0) instead of being skipped, so the position in the text still matches the index in
// Lines.
FString LinesOf(const UReticle* Reticle)
{
	if (!Reticle || Reticle->Lines.IsEmpty())
	{
		return TEXT("none");
	}
	TArray<FString> Offsets;
	for (const UImage* Line : Reticle->Lines)
	{
		const FVector2D At = Line ? Line->GetRenderTransform().Translation : FVector2D::ZeroVector;
		Offsets.Add(FString::Printf(TEXT("(%.0f,%.0f)"), At.X, At.Y));
	}
	const FLinearColor Color = Reticle->Lines[0] ? Reticle->Lines[0]->ColorAndOpacity : FLinearColor::Transparent;
	return FString::Printf(TEXT("%s colour (%.2f,%.2f,%.2f,%.2f)"), *FString::Join(Offsets, TEXT(" ")), Color.R, Color.G, Color.B, Color.A);
}
}

ADevHUDDirector::ADevHUDDirector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

void ADevHUDDirector::BeginPlay()
{
	Super::BeginPlay();
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The player and its HUD are made during the first frame.
	World->GetTimerManager().SetTimerForNextTick(this, &ADevHUDDirector::Arm);
	World->GetTimerManager().SetTimer(ReportTimer, this, &ADevHUDDirector::Report, 1.f, true);
	// The dummy is optional, and so is its health component: without either, its damage is simply
	// not logged.
	if (UHealthComponent* Health = Dummy ? Dummy->FindComponentByClass<UHealthComponent>() : nullptr)
	{
		Health->OnDamageReceived.AddUniqueDynamic(this, &ADevHUDDirector::OnDummyDamaged);
	}
}

void ADevHUDDirector::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		// Drops the report, burst and stop timers together, along with a next-tick Arm that has
		// not run yet.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	Super::EndPlay(EndPlayReason);
}

// Tried once. Without a player or weapon component it returns before the burst timer is set, so no
// shot is fired for the rest of the map while Report goes on each second.
void ADevHUDDirector::Arm()
{
	AFPPCharacter* Character = UGlobalFunctionLibrary::GetFPPCharacter(this);
	UFPPWeaponComponent* Holder = Character ? Character->WeaponComponent.Get() : nullptr;
	if (!Holder)
	{
		UE_LOG(LogDevHUD, Warning, TEXT("HUD: no player to arm"));
		return;
	}
	Player = Character;
	// The player looks at the dummy's middle.
	if (AController* Controller = Character->GetController(); Controller && Dummy)
	{
		FVector Eyes;
		FRotator View;
		Character->GetActorEyesViewPoint(Eyes, View);
		// The direction runs from the eyes, not from the actor's origin. Eyes at (0,0,160) and a
		// dummy at (1000,0,100) give (1000,0,-60), a pitch of about -3.4 degrees.
		Controller->SetControlRotation((Dummy->GetActorLocation() - Eyes).Rotation());
	}
	ARifle* Given = ADevShootingRange::GiveRifle(*Holder, PlayerRifleClass, PlayerRounds);
	Rifle = Given;
	UFPPHudWidget* HUD = Character->FPPHUDWidget;
	if (HUD && Given)
	{
		// What the HUD blueprint does when the weapon changes.
		HUD->CurrentPlayerWeapon = Given;
		HUD->OnWeaponChanged();
		HUD->RefreshAmmoCounters();
	}
	UE_LOG(LogDevHUD, Display, TEXT("HUD: player holds %s, HUD %s"), Given ? *Given->GetName() : TEXT("nothing"), HUD ? *HUD->GetClass()->GetName() : TEXT("none"));
	// The first burst comes after 0.5 s and the next ones at BurstInterval. With the defaults,
	// fire lasts from 0.5 to 0.9 s, then from 2.5 to 2.9 s, counted from this call.
	GetWorldTimerManager().SetTimer(BurstTimer, this, &ADevHUDDirector::StartBurst, BurstInterval, true, 0.5f);
}

void ADevHUDDirector::StartBurst()
{
	const AFPPCharacter* Character = Player.Get();
	if (UFPPWeaponComponent* Holder = Character ? Character->WeaponComponent.Get() : nullptr)
	{
		Holder->StartShooting();
		// Setting a timer on the same handle replaces the one still pending. BurstLength therefore
		// has to stay below BurstInterval, or each new burst would push the stop further away.
		GetWorldTimerManager().SetTimer(StopTimer, this, &ADevHUDDirector::StopBurst, BurstLength, false);
	}
}

// The trigger is released before the counters are refreshed, so the HUD is brought up to date
// after the burst and not in the middle of it.
void ADevHUDDirector::StopBurst()
{
	const AFPPCharacter* Character = Player.Get();
	if (UFPPWeaponComponent* Holder = Character ? Character->WeaponComponent.Get() : nullptr)
	{
		Holder->StopShooting(false);
	}
	if (Character && Character->FPPHUDWidget)
	{
		Character->FPPHUDWidget->RefreshAmmoCounters();
	}
	// The dummy answers every burst.
	HitBack();
}

void ADevHUDDirector::OnDummyDamaged(const FDamageInfo& DamageInfo)
{
	UE_LOG(LogDevHUD, Display, TEXT("HUD: %s takes %.0f"), Dummy ? *Dummy->GetName() : TEXT("the dummy"), DamageInfo.Damage);
}

void ADevHUDDirector::HitBack()
{
	AFPPCharacter* Character = Player.Get();
	if (!Character || !Dummy)
	{
		return;
	}
	// The dummy is passed as the damage causer with no instigating controller; the null class
	// makes the engine use its default damage type. The log line below gives the damage asked for,
	// not what the player's health lost.
	UGameplayStatics::ApplyDamage(Character, HitBackDamage, nullptr, Dummy, nullptr);
	UE_LOG(LogDevHUD, Display, TEXT("HUD: %s hits back for %.0f"), *Dummy->GetName(), HitBackDamage);
}

void ADevHUDDirector::Report()
{
	using namespace DevHUDDirectorPrivate;
	// Counted before the early return, so the number stays equal to the seconds since BeginPlay
	// even while there is no HUD. It counts calls at one per second and does not read the clock.
	++Reports;
	const AFPPCharacter* Character = Player.Get();
	UFPPHudWidget* HUD = Character ? Character->FPPHUDWidget.Get() : nullptr;
	if (!HUD)
	{
		UE_LOG(LogDevHUD, Display, TEXT("HUD %d s: no first-person HUD"), Reports);
		return;
	}
	const UProgressBar* Heat = HUD->GetProgressBarHeat();
	UE_LOG(LogDevHUD, Display, TEXT("HUD %d s: health %s, ammo %s/%s, heat %.2f, reticle %s, cooldowns dash %.2f shock wave %.2f shield %.2f"), Reports,
		*TextOf(HUD->WB_StaticText_Health), *TextOf(HUD->WB_StaticText_AmmoInClip), *TextOf(HUD->WB_StaticText_AmmoBackpack), Heat ? Heat->GetPercent() : 0.f,
		*LinesOf(HUD->CurrentReticle), HUD->DashData.CooldownRemain, HUD->ShockWaveData.CooldownRemain, HUD->ShieldData.CooldownRemain);

	const UFPPPawnInteractionComponent* Interaction = Character->PawnInteractionComponent;
	// Only the first interaction widget is reported. With none, the switcher and message stay null
	// and the line shows page -1 and "-".
	const UInteractionText* Prompt = Interaction && !Interaction->GetInteractionWidgets().IsEmpty() ? Interaction->GetInteractionWidgets()[0].Get() : nullptr;
	const UWidgetSwitcher* Switcher = Prompt ? Cast<UWidgetSwitcher>(Prompt->GetWidgetFromName(TEXT("WidgetSwitcher"))) : nullptr;
	const UStaticText* Message = Prompt ? Cast<UStaticText>(Prompt->GetWidgetFromName(TEXT("StaticTextInteract"))) : nullptr;
	const UHealthComponent* DummyHealth = Dummy ? Dummy->FindComponentByClass<UHealthComponent>() : nullptr;
	UE_LOG(LogDevHUD, Display, TEXT("HUD %d s: prompt page %d \"%s\", dummy health %.0f"), Reports, Switcher ? Switcher->GetActiveWidgetIndex() : -1, *TextOf(Message),
		DummyHealth ? DummyHealth->Health : 0.f);

	const AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	const UDataTable* Prompts = State && State->DataTableStore ? State->DataTableStore->UIPromptsDataTable.Get() : nullptr;
	// The last argument turns off the engine's warning for a missing row, so a wrong PromptRow
	// only leaves out the prompt line below.
	const FUIPrompts* Row = Prompts ? Prompts->FindRow<FUIPrompts>(PromptRow, TEXT("DevHUDDirector"), false) : nullptr;
	AUIManager* Manager = UUIFunctionLibrary::GetUIManager(this);
	if (Row && Manager)
	{
		// The two calls differ only in their third argument, which selects the gamepad reading of
		// the same text.
		const FText Keyboard = Manager->InterpretInputActionText(Row->UIPromptText, false, false, false, true);
		const FText Gamepad = Manager->InterpretInputActionText(Row->UIPromptText, false, true, false, true);
		UE_LOG(LogDevHUD, Display, TEXT("HUD %d s: \"%s\" keyboard \"%s\" gamepad \"%s\""), Reports, *Row->UIPromptText.ToString(), *Keyboard.ToString(),
			*Gamepad.ToString());
	}
}
