/*
 * Binds the combat HUD to the first player character it meets and then refreshes bars, reticle,
 * sway and cooldowns from that character on each tick. Binding happens in OnPawnPossessed, called
 * from NativeConstruct or later by the controller's delegate; until then NativeTick does nothing.
 * Ability handles recorded at binding, or by the ability delegates, lead the per-frame code to the
 * right ability specs. Ammunition, scope and prompt functions run on demand instead, and much of
 * the visible reaction is handed to blueprint events.
 */
#include "HUD/FPPHudWidget.h"

#include "Abilities/GameplayAbility.h"
#include "AbilitySystemComponent.h"
#include "Animation/WidgetAnimation.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Overlay.h"
#include "Components/ProgressBar.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Curves/CurveVector.h"
#include "Engine/World.h"
#include "HUD/DirectiveWidgetBase.h"
#include "HUD/EnemyPresentation.h"
#include "HUD/ImageShadowed.h"
#include "HUD/Reticle.h"
#include "HUD/ReticleLaserWidget.h"
#include "HUD/StaticText.h"
#include "HUD/Texts/MyRichtTextUserWidget.h"
#include "Player/Abilities/GameplayAbilityDash.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Abilities/GameplayAbilityShield.h"
#include "Player/Abilities/GameplayAbilityShockWave.h"
#include "Player/Abilities/GameplayAbilitySlomo.h"
#include "Player/Abilities/SlomoModeComponent.h"
#include "Player/AvatarAnimInstance.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Loot/LootInteractiveComponent.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace FPPHudWidgetPrivate
{
// The counters always lead with a "0", whatever the number of digits.
FText CounterText(int32 Value)
{
	// The zero is a plain prefix and not padding: 7 gives "07" and 12 gives "012".
	return FText::FromString(FString::Printf(TEXT("0%d"), Value));
}

// Moves Current toward Target by the clamped step of Speed, or onto it when there is no speed or
// the gap is negligible.
float Approach(float Current, float Target, float Speed, float DeltaTime)
{
	const float Gap = Target - Current;
	// The squared test treats a gap under 0.0001 as closed, which ends an approach that would
	// otherwise only keep shrinking the gap.
	if (Speed > 0.f && Gap * Gap >= 1e-8f)
	{
		// From 0 toward 10 at speed 5 with a 0.1 s frame the share is 0.5, so the results run 5,
		// 7.5, 8.75. The clamp to 1 keeps a long frame from overshooting the target.
		return Current + FMath::Clamp(Speed * DeltaTime, 0.f, 1.f) * Gap;
	}
	return Target;
}

const UWeaponUpgradeComponent* UpgradesOf(const AWeapon* Weapon)
{
	// Null both for no weapon and for a weapon without the component; the callers treat the two
	// alike, as no upgrades.
	return Weapon ? Weapon->FindComponentByClass<UWeaponUpgradeComponent>() : nullptr;
}
}

UFPPHudWidget::UFPPHudWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// ---- Life cycle ----

void UFPPHudWidget::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	if (Anim_CombatPanelShow)
	{
		FWidgetAnimationDynamicEvent Finished;
		// BindDynamic finds its handler by name, so OnCombatPanelShowCompleted must stay a
		// UFUNCTION.
		Finished.BindDynamic(this, &UFPPHudWidget::OnCombatPanelShowCompleted);
		BindToAnimationFinished(Anim_CombatPanelShow, Finished);
	}
}

void UFPPHudWidget::NativeConstruct()
{
	if (AMyPlayerController* Controller = UGlobalFunctionLibrary::GetMyPlayerController(this, 0))
	{
		// The pawn may have been possessed before this widget was constructed, in which case the
		// delegate would come too late and the binding is done directly.
		if (APawn* Pawn = Controller->GetPawn())
		{
			OnPawnPossessed(Pawn);
		}
		else
		{
			// NativeConstruct can run again when the widget is added to the screen again, and
			// AddUnique then keeps a single subscription.
			Controller->OnPawnPossessed.AddUniqueDynamic(this, &UFPPHudWidget::OnPawnPossessed);
		}
	}
	Super::NativeConstruct();
}

void UFPPHudWidget::NativeDestruct()
{
	if (Anim_CombatPanelShow)
	{
		UnbindAllFromAnimationFinished(Anim_CombatPanelShow);
	}
	Super::NativeDestruct();
}

// ---- Binding to the player character ----

void UFPPHudWidget::OnPawnPossessed(APawn* NewPawn)
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(NewPawn);
	// Pawns of other classes are ignored, and while a character is bound later calls return here,
	// so the setup below is not repeated.
	if (!Character || FPPCharacter)
	{
		return;
	}
	FPPCharacter = Character;
	if (UMyAbilitySystemComponent* Abilities = Character->AbilitySystemComponent)
	{
		Abilities->AbilityAddedDelegate.AddUniqueDynamic(this, &UFPPHudWidget::OnAbilityAdded);
		Abilities->AbilityRemovedDelegate.AddUniqueDynamic(this, &UFPPHudWidget::OnAbilityRemoved);
		Abilities->AbilityActivatedDelegate.AddUniqueDynamic(this, &UFPPHudWidget::OnAbilityActivated);
		// Copies the handles out first, so that the panel updates do not run while the ability
		// system's spec array is being walked.
		TArray<FGameplayAbilitySpecHandle> Held;
		for (const FGameplayAbilitySpec& Spec : Abilities->GetActivatableAbilities())
		{
			Held.Add(Spec.Handle);
		}
		for (const FGameplayAbilitySpecHandle& Handle : Held)
		{
			// AbilityPanels is filled further down, so during the first binding these calls record
			// the handles and the panel data; the collapse loop below relies on those handles.
			UpdateAbilityPanel(Handle, ESlateVisibility::Visible);
		}
	}
	if (UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings())
	{
		Settings->OnSettingsApplied.AddUniqueDynamic(this, &UFPPHudWidget::OnKeyBindingChange);
	}
	UGlobalFunctionLibrary::GetOnUsingControllerChange().AddUniqueDynamic(this, &UFPPHudWidget::OnControllerChange);

	for (UMyRichtTextUserWidget* Prompt : {WB_RichText_Heal_Key.Get(), WB_RichText_NextWeapon.Get(), WB_RichText_Dash_Key.Get(),
			 WB_RichText_Slomotion_Key.Get(), WB_RichText_ShockWave_Key.Get(), WB_RichText_Shield_Key.Get(), WB_RichText_CycleFireMode_Key.Get(),
			 WB_ReloadReminder.Get(), WB_HealingReminder.Get(), WB_RichText_Takedown_Key.Get()})
	{
		// Optional widgets missing from the layout enter the list as null, which is why the loops
		// over Prompters check each entry.
		Prompters.Add(Prompt);
	}
	const APlayerController* Owner = GetOwningPlayer();
	if (const AMyHUD* HUD = Owner ? Cast<AMyHUD>(Owner->GetHUD()) : nullptr)
	{
		for (UMyRichtTextUserWidget* Prompt : Prompters)
		{
			if (Prompt)
			{
				// Colours the prompts known at binding time; one added later by
				// AddCustomRichTextToPrompters is not coloured here.
				Prompt->SetColorAndOpacity(HUD->BaseWidgetColor);
			}
		}
	}

	AbilityPanels.Reset();
	// The keys are the addresses of the handle members and not their values, so an entry stays
	// findable when its handle changes, and reading through the key gives the current handle.
	AbilityPanels.Add(&DashHandle, Overlay_Dash);
	AbilityPanels.Add(&SlomoHandle, Overlay_Slomo);
	AbilityPanels.Add(&ShockWaveHandle, Overlay_Flash);
	AbilityPanels.Add(&ShieldHandle, Overlay_Shield);
	for (const TPair<const FGameplayAbilitySpecHandle*, UOverlay*>& Panel : AbilityPanels)
	{
		// A handle that is still invalid here means the character does not hold that ability, so
		// its panel starts collapsed.
		if (!Panel.Key->IsValid() && Panel.Value)
		{
			Panel.Value->SetVisibility(ESlateVisibility::Collapsed);
		}
	}
	// Comes last so that the blueprint finds the character, handles, prompts and panels already in
	// place.
	OnHudInitialized();
}

void UFPPHudWidget::UpdateAbilityPanel(FGameplayAbilitySpecHandle Handle, ESlateVisibility Visibility)
{
	UAbilitySystemComponent* Abilities = FPPCharacter ? FPPCharacter->GetAbilitySystemComponent() : nullptr;
	const FGameplayAbilitySpec* Spec = Abilities ? Abilities->FindAbilitySpecFromHandle(Handle) : nullptr;
	// A handle without a findable spec changes nothing. On removal the panel therefore collapses
	// only if the spec can still be looked up when the delegate fires.
	if (!Spec || !Spec->Ability)
	{
		return;
	}
	const UGameplayAbility* Ability = Spec->Ability;
	struct FKind
	{
		UClass* Class;
		FGameplayAbilitySpecHandle* HandleField;
		FAbilityUIData* Data;
	};
	const FKind Kinds[] = {
		{UGameplayAbilityDash::StaticClass(), &DashHandle, &DashData},
		{UGameplayAbilityShockWave::StaticClass(), &ShockWaveHandle, &ShockWaveData},
		{UGameplayAbilitySlomo::StaticClass(), &SlomoHandle, &SlomoData},
		{UGameplayAbilityShield::StaticClass(), &ShieldHandle, &ShieldData},
	};
	for (const FKind& Kind : Kinds)
	{
		// IsA also accepts subclasses, so a blueprint ability derived from one of these classes
		// drives the same panel.
		if (!Ability->IsA(Kind.Class))
		{
			continue;
		}
		*Kind.HandleField = Handle;
		Kind.Data->PanelVisibility = ESlateVisibility::HitTestInvisible;
		// Looks up by the member's address, matching how OnPawnPossessed fills the map; a missing
		// entry or a null overlay is passed over.
		if (UOverlay* const* Panel = AbilityPanels.Find(Kind.HandleField); Panel && *Panel)
		{
			(*Panel)->SetVisibility(Visibility);
		}
	}
}

void UFPPHudWidget::OnAbilityAdded(FGameplayAbilitySpecHandle AddedAbilityHandle)
{
	UpdateAbilityPanel(AddedAbilityHandle, ESlateVisibility::Visible);
}

void UFPPHudWidget::OnAbilityRemoved(FGameplayAbilitySpecHandle AddedAbilityHandle)
{
	UpdateAbilityPanel(AddedAbilityHandle, ESlateVisibility::Collapsed);
}

void UFPPHudWidget::OnAbilityActivated(UGameplayAbility* Ability, bool SuccesfulActivation)
{
	OnSkillActivationTry(Ability, SuccesfulActivation);
}

void UFPPHudWidget::OnKeyBindingChange()
{
	for (UMyRichtTextUserWidget* Prompt : Prompters)
	{
		if (Prompt)
		{
			Prompt->OnRefreshText();
		}
	}
}

void UFPPHudWidget::OnControllerChange(bool /*bUsingController*/)
{
	// The flag is ignored because switching in either direction refreshes the same prompts.
	OnKeyBindingChange();
}

void UFPPHudWidget::OnCombatPanelShowCompleted()
{
	OnHealingItemChanged();
	OnHealingItemAmountChanged();
}

void UFPPHudWidget::AddCustomRichTextToPrompters(UMyRichtTextUserWidget* RichTextBlock)
{
	// Adding the same prompt twice still refreshes it once.
	Prompters.AddUnique(RichTextBlock);
}

// ---- Every frame ----

void UFPPHudWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	// Super::NativeTick is skipped as well, so the blueprint's Tick event starts only after a
	// character is bound. The update functions below use FPPCharacter without checking it and
	// depend on this return.
	if (!FPPCharacter)
	{
		return;
	}
	// Has to run before UpdateSway, which applies the offset computed here.
	UpdateFloatingOffset(InDeltaTime);
	UpdateHealth(InDeltaTime);
	UpdateSlomo();
	UpdateReticleAndHeat();
	UpdateSway();
	UpdateCooldowns();
	Super::NativeTick(MyGeometry, InDeltaTime);
}

void UFPPHudWidget::AddFloatingModificator(UCurveVector* Curve, bool bLoop)
{
	FFloatingModifier Modifier;
	Modifier.Curve = Curve;
	// Without a curve MaxTime stays 0, so an entry that does not loop drops out as soon as some
	// time has passed, having added nothing.
	if (Curve)
	{
		float MinTime = 0.f;
		Curve->GetTimeRange(MinTime, Modifier.MaxTime);
	}
	Modifier.bLoop = bLoop;
	FloatingModifiers.Add(Modifier);
}

void UFPPHudWidget::UpdateFloatingOffset(float DeltaTime)
{
	using namespace FPPHudWidgetPrivate;
	FloatingOffset = FVector::ZeroVector;
	for (int32 Index = 0; Index < FloatingModifiers.Num(); ++Index)
	{
		FFloatingModifier& Modifier = FloatingModifiers[Index];
		Modifier.CurrentTime += DeltaTime;
		if (Modifier.CurrentTime > Modifier.MaxTime)
		{
			if (!Modifier.bLoop)
			{
				// The rest wait for the next frame.
				FloatingModifiers.RemoveAtSwap(Index);
				// RemoveAtSwap may have moved the last entry into this slot, so Modifier no longer
				// stands for the finished one and must not be used further. The sway below the
				// loop is still added this frame.
				break;
			}
			// The overrun is dropped: with a MaxTime of 1, a time of 0.95 plus a 0.1 s frame
			// restarts at 0 and not at 0.05.
			Modifier.CurrentTime = 0.f;
		}
		if (Modifier.Curve)
		{
			FloatingOffset += Modifier.Curve->GetVectorValue(Modifier.CurrentTime);
		}
	}
	const float YawTarget = FPPCharacter->LastTurnInput * RotationXMaxOffset;
	SwayYawOffset = Approach(SwayYawOffset, YawTarget, RotationXInterpSpeed, DeltaTime);
	// Subtracting moves the panels against the turn: an input of 0.5 with a maximum offset of 20
	// settles at 10 units to the left.
	FloatingOffset.X -= SwayYawOffset;

	// Control rotation may give a downward pitch as 350 degrees; normalizing makes it -10, so a
	// PitchMaxOffset of 18 gives a target of -2 instead of 70.
	const float Pitch = FRotator::NormalizeAxis(FPPCharacter->GetControlRotation().Pitch);
	const float PitchTarget = PitchMaxOffset * Pitch / 90.f;
	SwayPitchOffset = Approach(SwayPitchOffset, PitchTarget, PitchInterpSpeed, DeltaTime);
	// Widget Y grows downward, so with a positive PitchMaxOffset looking up lowers the panels.
	FloatingOffset.Y += SwayPitchOffset;
}

void UFPPHudWidget::UpdateHealth(float DeltaTime)
{
	const UHealthComponent* Health = FPPCharacter->HealthComponent;
	UProgressBar* Instant = GetProgressBarHealthInstant();
	UProgressBar* Slow = GetProgressBarHealth();
	if (Health && Instant && Slow)
	{
		const float Current = Health->Health;
		// CurrentHealth is the lagging value and starts at 0, so the slow bar fills up from empty
		// after binding.
		if (CurrentHealth != Current)
		{
			const float Gap = Current - CurrentHealth;
			// The slow bar closes by five times the frame time: from 100 to a real 50 with a 0.1 s
			// frame the share is 0.5, giving 75 and then 62.5. The last 0.0001 is taken in one
			// step.
			CurrentHealth = Gap * Gap >= 1e-8f ? CurrentHealth + FMath::Clamp(DeltaTime * 5.f, 0.f, 1.f) * Gap : Current;
		}
		const float InstantPercent = Health->GetHealthPercentage();
		// A maximum health of 0 would divide by zero, so the slow bar then shows empty.
		const float SlowPercent = Health->MaxHealth != 0.f ? CurrentHealth / Health->MaxHealth : 0.f;
		Instant->SetPercent(InstantPercent);
		Slow->SetPercent(SlowPercent);
		// Sent on each tick whether or not a value changed, but only while both bars and the
		// health component exist.
		OnProgressBarHealthChangeDelegate.Broadcast(SlowPercent, InstantPercent);
	}
	if (Health && WB_StaticText_Health)
	{
		// The percentage is a fraction: 0.004 becomes 0.4 and is shown as 1, while 0.997 becomes
		// 99.7 and is shown as 99. Exactly 0 stays 0.
		const float Shown = Health->GetHealthPercentage() * 100.f;
		FNumberFormattingOptions Options;
		Options.UseGrouping = true;
		Options.MinimumIntegralDigits = 1;
		Options.MaximumIntegralDigits = 3;
		Options.MinimumFractionalDigits = 0;
		Options.MaximumFractionalDigits = 0;
		// A sliver of health still shows as 1, a nearly full bar never as 100.
		Options.RoundingMode = Shown > 1.f ? ERoundingMode::ToZero : ERoundingMode::FromZero;
		WB_StaticText_Health->SetText(FText::AsNumber(Shown, &Options));
	}
}

void UFPPHudWidget::UpdateSlomo()
{
	const USlomoModeComponent* Slomo = FPPCharacter->SlomoModeComponent;
	if (!SlomoProgressBar || !Slomo)
	{
		return;
	}
	const UAbilitySystemComponent* Abilities = FPPCharacter->GetAbilitySystemComponent();
	// SlomoHandle finds no spec before the ability is granted or after it is gone, and the bar
	// then reads empty whatever value the component holds.
	const bool bGranted = Abilities && Abilities->FindAbilitySpecFromHandle(SlomoHandle);
	const float Max = Slomo->GetSlomoMaxValue();
	const float Percent = bGranted && Max != 0.f ? Slomo->GetCurrentSlomoValue() / Max : 0.f;
	SlomoProgressBar->SetPercent(Percent);
	OnProgressBarSlomoChangeDelegate.Broadcast(Percent);
}

void UFPPHudWidget::UpdateReticleAndHeat()
{
	if (!CurrentReticle)
	{
		return;
	}
	const APlayerController* Owner = GetOwningPlayer();
	const AMyHUD* HUD = Owner ? Cast<AMyHUD>(Owner->GetHUD()) : nullptr;
	// Black serves as the heat colour when the player's HUD is not an AMyHUD.
	const FLinearColor HeatColor = HUD ? HUD->BaseWidgetColor : FLinearColor::Black;
	const UWorld* World = GetWorld();
	// The game mode exists only on the server or in a standalone game, so a network client gets
	// null here and never takes the screenshot branch.
	const AMyGameMode* Mode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	if (Mode && Mode->bIsInScreenshotMode)
	{
		CurrentReticle->SetVisibility(ESlateVisibility::Hidden);
		// Leaves the heat bar untouched too, as it was on the last normal frame.
		return;
	}
	// Aiming keeps the reticle: rifles that want it gone fade it by their aim progress instead.
	CurrentReticle->SetVisibility(ESlateVisibility::Visible);
	if (AFPPRifle* Rifle = Cast<AFPPRifle>(CurrentPlayerWeapon.Get()))
	{
		// A spread of 2 at 10 pixels per degree with a minimum of 4 gives 24 pixels; a spread of 0
		// still leaves the minimum gap.
		CurrentReticle->PlaceLines(Rifle->GetCurrentSpread() * Rifle->FPPWeaponConfig.PixelSpreadPerDegree + Rifle->FPPWeaponConfig.MinPixelSpread);
		if (CurrentReticle->ShouldUpdateCrosshairColor())
		{
			CurrentReticle->UpdateCrosshairColor(Rifle);
		}
	}
	// Heat needs only what ARifle offers, so it has its own cast and does not depend on the
	// AFPPRifle branch above.
	const ARifle* HeatRifle = Cast<ARifle>(CurrentPlayerWeapon.Get());
	if (HeatRifle && HeatRifle->GetWeaponConfig().bCanOverheat)
	{
		if (UProgressBar* Heat = GetProgressBarHeat())
		{
			Heat->SetPercent(HeatRifle->OverheatLevel);
			// Either condition is enough, so the bar keeps the overheated colour below a full
			// level for as long as the rifle still reports itself overheated.
			const bool bOverheated = HeatRifle->OverheatLevel == 1.f || HeatRifle->IsOverheated();
			Heat->SetFillColorAndOpacity(bOverheated ? OverHeatedBarColor : HeatColor);
		}
	}
}

void UFPPHudWidget::UpdateSway()
{
	CurrentFloatingOffset = FloatingOffset;
	const USkeletalMeshComponent* Mesh = FPPCharacter->GetMesh();
	const UAvatarAnimInstance* Avatar = Mesh ? Cast<UAvatarAnimInstance>(Mesh->GetAnimInstance()) : nullptr;
	if (Avatar && RunningCurve)
	{
		// Shows a frame later: the offset starts from zero again next frame.
		FloatingOffset += RunningCurve->GetVectorValue(Avatar->LegTarget);
	}
	// Compares with the translation last applied and not with the last frame, so slow drift is not
	// lost: at 0.0006 a frame the first step is skipped and the second, 0.0012 in total, is
	// applied.
	if (FMath::Abs(CurrentFloatingOffset.X - PreviousTranslation.X) <= 0.001 && FMath::Abs(CurrentFloatingOffset.Y - PreviousTranslation.Y) <= 0.001)
	{
		return;
	}
	PreviousTranslation = FVector2D(CurrentFloatingOffset.X, CurrentFloatingOffset.Y);
	// The getters may search the widget tree or run blueprint code, so they are called only once
	// the offset has really moved. A part missing from the layout comes back null.
	for (UWidget* Panel : {GetProgressBarPotion(), GetDetectionIndicator(), GetVerticalBoxAmmo(), GetHorizontalBoxHP(), GetEnemyHealth(), GetHudBG()})
	{
		if (Panel)
		{
			// A render translation shifts only the drawing, so the layout is not computed again
			// for the sway.
			Panel->SetRenderTranslation(PreviousTranslation);
		}
	}
	for (UWidget* Extra : GetExtraShakingWidgets())
	{
		if (Extra)
		{
			Extra->SetRenderTranslation(PreviousTranslation);
		}
	}
}

void UFPPHudWidget::UpdateCooldowns()
{
	UAbilitySystemComponent* Abilities = FPPCharacter->GetAbilitySystemComponent();
	// Each pair holds a copy of the handle but a pointer to the data, so the results land in the
	// members the blueprint reads. Slow motion is absent because UpdateSlomo shows its own value.
	for (const TPair<FGameplayAbilitySpecHandle, FAbilityUIData*>& Entry :
		{TPair<FGameplayAbilitySpecHandle, FAbilityUIData*>(DashHandle, &DashData), TPair<FGameplayAbilitySpecHandle, FAbilityUIData*>(ShockWaveHandle, &ShockWaveData),
			TPair<FGameplayAbilitySpecHandle, FAbilityUIData*>(ShieldHandle, &ShieldData)})
	{
		const FGameplayAbilitySpec* Spec = Abilities ? Abilities->FindAbilitySpecFromHandle(Entry.Key) : nullptr;
		// A handle stays stored after its ability is removed, so the lookup and not the handle
		// tells whether the ability is held.
		if (!Spec)
		{
			Entry.Value->CooldownRemain = 0.f;
			continue;
		}
		const UGameplayAbility* Instance = Spec->GetPrimaryInstance();
		float Remaining = 0.f;
		float Duration = 0.f;
		if (Instance)
		{
			Instance->GetCooldownTimeRemainingAndDuration(Spec->Handle, Instance->GetCurrentActorInfo(), Remaining, Duration);
		}
		// With 4 of 10 seconds left this gives 0.6. An ability without a primary instance or
		// without a cooldown counts as ready at 1, which also avoids dividing by zero.
		Entry.Value->CooldownRemain = !Instance || FMath::Abs(Duration) <= 0.001f ? 1.f : 1.f - Remaining / Duration;
	}
}

// ---- The layout's parts ----

UWidget* UFPPHudWidget::ChildNamed(const TCHAR* Name) const
{
	// The name must match the one in the widget tree; after a rename in the layout the lookup
	// quietly gives null and that part stops updating.
	return GetWidgetFromName(FName(Name));
}

// These are defaults that a blueprint may override. Where a cast is used, a widget of another type
// under the same name also gives null.
UCanvasPanel* UFPPHudWidget::GetCanvasPanelAlwaysVisible_Implementation() { return Cast<UCanvasPanel>(ChildNamed(TEXT("CanvasPanelAlwaysVisible"))); }
UWidget* UFPPHudWidget::GetDetectionIndicator_Implementation() { return ChildNamed(TEXT("DetectionIndicator")); }
UWidget* UFPPHudWidget::GetEnemyHealth_Implementation() { return ChildNamed(TEXT("EnemyHealth")); }
UWidget* UFPPHudWidget::GetHorizontalBoxHP_Implementation() { return ChildNamed(TEXT("HorizontalBoxHP")); }
UWidget* UFPPHudWidget::GetHudBG_Implementation() { return ChildNamed(TEXT("HudBG")); }
UWidget* UFPPHudWidget::GetProgressBarPotion_Implementation() { return ChildNamed(TEXT("ProgressBarPotion")); }
UWidget* UFPPHudWidget::GetVerticalBoxAmmo_Implementation() { return ChildNamed(TEXT("VerticalBoxAmmo")); }
TArray<UWidget*> UFPPHudWidget::GetExtraShakingWidgets_Implementation() { return {}; }
UProgressBar* UFPPHudWidget::GetProgressBarHealth_Implementation() { return Cast<UProgressBar>(ChildNamed(TEXT("ProgressBarHealth"))); }
UProgressBar* UFPPHudWidget::GetProgressBarHealthInstant_Implementation() { return Cast<UProgressBar>(ChildNamed(TEXT("ProgressBarHealthInstant"))); }
UProgressBar* UFPPHudWidget::GetProgressBarHeat_Implementation() { return Cast<UProgressBar>(ChildNamed(TEXT("ProgressBarHeat"))); }

// ---- Switches ----

void UFPPHudWidget::ShowEnemyPresentation(FName RowName, float HowLongToDisplay)
{
	if (WB_EnemyPresentation)
	{
		WB_EnemyPresentation->SetVisibility(ESlateVisibility::Visible);
		WB_EnemyPresentation->Present(RowName, HowLongToDisplay);
	}
}

void UFPPHudWidget::ShowDirective(int32 Index)
{
	if (WB_Directive)
	{
		WB_Directive->ShowDirective(Index);
	}
}

void UFPPHudWidget::UpdateFireModeIconPrompt()
{
	using namespace FPPHudWidgetPrivate;
	if (!WB_RichText_CycleFireMode_Key)
	{
		return;
	}
	const UWeaponUpgradeComponent* Upgrades = UpgradesOf(CurrentPlayerWeapon);
	// Either fire-mode upgrade is enough; no weapon, or one without the upgrade component, counts
	// as having neither.
	const bool bFireModes = Upgrades && (Upgrades->IsUpgradeActive(EWeaponUpgrade::FullAutoMode) || Upgrades->IsUpgradeActive(EWeaponUpgrade::SingleShotMode));
	// Hidden keeps the prompt's room in the layout, so its neighbours do not move when it appears.
	WB_RichText_CycleFireMode_Key->SetVisibility(bFireModes ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Hidden);
}

void UFPPHudWidget::RefreshVisibilityAmmoInClip()
{
	using namespace FPPHudWidgetPrivate;
	// The number and its separator are handled as a pair: when the layout lacks one, the other is
	// left alone.
	if (!WB_StaticText_AmmoInClip || !WB_ImageShadowed_AmmoSeparator)
	{
		return;
	}
	const UWeaponUpgradeComponent* Upgrades = UpgradesOf(CurrentPlayerWeapon);
	// The auto feeder is decided first and hides both parts whatever kind of weapon is held.
	if (Upgrades && Upgrades->IsUpgradeActive(EWeaponUpgrade::AutoFeeder))
	{
		WB_StaticText_AmmoInClip->SetVisibility(ESlateVisibility::Collapsed);
		WB_ImageShadowed_AmmoSeparator->SetVisibility(ESlateVisibility::Collapsed);
		return;
	}
	const ARifle* Rifle = Cast<ARifle>(CurrentPlayerWeapon.Get());
	WB_StaticText_AmmoInClip->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
	// A weapon that is not a rifle gives null here and keeps the separator.
	WB_ImageShadowed_AmmoSeparator->SetVisibility(Rifle && Rifle->GetWeaponConfig().bCanOverheat ? ESlateVisibility::Collapsed
		: ESlateVisibility::SelfHitTestInvisible);
}

void UFPPHudWidget::PlayKillConfirmed()
{
	// The confirmation needs both a scope on screen and a laser reticle as the current one;
	// otherwise the kill passes without an animation.
	if (WB_RifleScope && WB_RifleScope->IsVisible())
	{
		if (UReticleLaserWidget* Laser = Cast<UReticleLaserWidget>(CurrentReticle.Get()))
		{
			Laser->PlayKillConfirmedAnimation();
		}
	}
}

void UFPPHudWidget::RefreshAmmoCounters()
{
	using namespace FPPHudWidgetPrivate;
	// Raised before the early return, so the blueprint also hears of changes for weapons that have
	// no counters here.
	OnAmmoAmountChanged();
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	// The counters read the backpack's weapon, while RefreshVisibilityAmmoInClip at the end reads
	// CurrentPlayerWeapon, so the two must name the same weapon for the panel to agree.
	const ARifle* Rifle = Backpack ? Cast<ARifle>(Backpack->GetCurrentWeapon()) : nullptr;
	if (!Rifle || Rifle->GetWeaponConfig().bCanOverheat)
	{
		return;
	}
	const FRifleParameters& Config = Rifle->GetWeaponConfig();
	const int32 InClip = Rifle->GetCurrentAmmoInClip();
	if (WB_StaticText_AmmoInClip)
	{
		WB_StaticText_AmmoInClip->SetText(CounterText(InClip));
	}
	if (WB_StaticText_AmmoBackpack)
	{
		if (Config.bHasInfiniteAmmo)
		{
			WB_StaticText_AmmoBackpack->SetText(FText::FromString(TEXT("INF")));
		}
		else
		{
			// The backpack's count holds the loaded rounds too.
			const int32 Reserve = Backpack->GetItemsOfClassAmount(Rifle->AmmoItem.Get()) - InClip;
			// With 30 rounds counted and 12 loaded the reserve is 18, shown as "018". A count at
			// or below the loaded rounds shows a bare "0" without the prefix.
			WB_StaticText_AmmoBackpack->SetText(Reserve <= 0 ? FText::FromString(TEXT("0")) : CounterText(Reserve));
		}
	}
	// A clip of no size has no share to show: it counts as empty.
	const int32 ClipSize = Rifle->GetAmmoPerClip();
	// Multiplying first matters in whole numbers, as 6 / 30 alone would be 0. 6 of 30 gives 20,
	// almost empty at the default limit of 20, while 7 of 30 gives 23 and is not.
	const int32 LoadedPercent = ClipSize > 0 ? InClip * 100 / ClipSize : 0;
	const bool bAlmostEmpty = LoadedPercent <= MagazineAlmostEmptyPercent;
	if (WB_StaticText_AmmoInClip)
	{
		WB_StaticText_AmmoInClip->ChangeColor(bAlmostEmpty ? AmmoInClipColorAlmostEmpty : AmmoInClipColor);
	}
	// Set before the reminder event so that the blueprint can read the new value in it.
	bShouldReload = bAlmostEmpty;
	HandleReloadingReminder();
	RefreshVisibilityAmmoInClip();
}

// ---- Scope ----

void UFPPHudWidget::ScopeMode(bool Active)
{
	// Stored before the events below, so that IsInScopeMode already gives the new state to their
	// handlers.
	bScopeModeActive = Active;
	// Only the middle argument follows the scope: the HUD part goes while overlays and texts are
	// still asked for.
	ShowHUD(true, !Active, true);
	if (WB_RifleScope)
	{
		WB_RifleScope->SetVisibility(Active ? ESlateVisibility::Visible : ESlateVisibility::Hidden);
	}
	OnScopeModeChanged(Active);
	if (!Active)
	{
		// On leaving, the blueprint gets this event in addition to OnScopeModeChanged, and after
		// it.
		EndScopeMode();
	}
	OnAmmoAmountChanged();
}

void UFPPHudWidget::InstallScopeWidget(TSubclassOf<UUserWidget> ScopeWidgetClass)
{
	UClass* Class = ScopeWidgetClass.Get();
	// Checked before the old scope is taken off, so a bad class leaves the current scope in place.
	if (!Class || !Class->IsChildOf(UUserWidget::StaticClass()))
	{
		return;
	}
	if (WB_RifleScope)
	{
		WB_RifleScope->RemoveFromParent();
	}
	// Made for the HUD's own player.
	WB_RifleScope = CreateWidget<UUserWidget>(static_cast<UWidget*>(this), Class);
	// By now the previous scope is already off its parent, so a failed creation leaves no scope at
	// all; ScopeMode and PlayKillConfirmed both check for that.
	if (!WB_RifleScope)
	{
		return;
	}
	if (CanvasPanel_Overlays)
	{
		if (UCanvasPanelSlot* Slot = CanvasPanel_Overlays->AddChildToCanvas(WB_RifleScope))
		{
			// A canvas slot does not stretch its child to the canvas by default, so the size is
			// given explicitly.
			Slot->SetSize(CanvasPanelFixedSize);
		}
	}
	// Applies even when the scope mode is on during the swap; the new widget shows at the next
	// ScopeMode(true).
	WB_RifleScope->SetVisibility(ESlateVisibility::Hidden);
}
