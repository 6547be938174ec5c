// The first-person HUD of the game's content on a running player: the slow and instant health
// bars, the health number, the sway and its curve modifiers, the skill panels and their cooldowns,
// the reticle's spread, colour, fade and screenshot hiding, the laser reticle's pacifist lasers
// and the hit effect's splats and bleeding.

#include "Blueprint/UserWidget.h"
#include "Components/Image.h"
#include "Components/Overlay.h"
#include "Components/ProgressBar.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Curves/CurveVector.h"
#include "EventCallText.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HitEffectWidget.h"
#include "HUD/Reticle.h"
#include "HUD/ReticleLaserWidget.h"
#include "HUD/StaticText.h"
#include "Characters/Components/WeaponComponent.h"
#include "GameplayEffect.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Abilities/GameplayAbilityDash.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "Player/FPPMovementComponent.h"
#include "PlayerAtOriginTest.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

namespace FirstPersonHUDTestsPrivate
{
// The default frame time; the bar and sway figures below are worked out for it.
constexpr float Frame = 0.1f;

// Holds Value from time 0 to EndTime, so a modifier's effect depends on whether it runs and not on
// how far it has got. The second key gives the curve its length.
UCurveVector* MakeCurve(float EndTime, const FVector& Value)
{
	UCurveVector* Curve = NewObject<UCurveVector>();
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		Curve->FloatCurves[Axis].AddKey(0.f, float(Value[Axis]));
		Curve->FloatCurves[Axis].AddKey(EndTime, float(Value[Axis]));
	}
	return Curve;
}

FVector2D TranslationOf(const UWidget* Widget)
{
	// A missing widget gives an offset that no test expects, so the comparison fails instead of
	// dereferencing null.
	return Widget ? Widget->GetRenderTransform().Translation : FVector2D(-999.0, -999.0);
}
}

// Creates the content's HUD for the running player and drives it by hand. The HUD is not added to
// the viewport, so a test calls Tick for each HUD frame and advances World separately when game
// time has to pass.
class FFirstPersonHUDTest : public FPlayerAtOriginTest
{
protected:
	void SetUp() override
	{
		// The screenshot test fetches the running mode as AMyGameMode, so the world has to be
		// started with a mode of that kind.
		SetUpPlayerAtOrigin(true, APlayerTestMyGameMode::StaticClass());
		if (HasFatalFailure())
		{
			return;
		}
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		// Kept for TearDown, because with the crosshair off the reticle would collapse whatever
		// visibility it is given.
		bCrosshairWas = Settings->GetCrosshairVisible();
		Settings->SetCrosshairVisible(true);
		UClass* HUDClass = LoadClass<UFPPHudWidget>(nullptr, TEXT("/Game/UI/HUD/WBP_FPPHud.WBP_FPPHud_C"));
		ASSERT_NE(HUDClass, nullptr);
		HUD = CreateWidget<UFPPHudWidget>(Controller, HUDClass);
		ASSERT_NE(HUD, nullptr);
		// Built and shown as the viewport would; the frames are the test's own.
		HUD->NotifyConstructed();
		ASSERT_EQ(HUD->FPPCharacter, Player);
		ASSERT_NE(HUD->CurrentReticle, nullptr);
		// The reticle is a widget of its own and gets its construct call separately, after the
		// HUD's.
		HUD->CurrentReticle->NotifyConstructed();
		Health = Player->HealthComponent;
		ASSERT_NE(Health, nullptr);
		// A maximum of 100 lets the tests read health points as percentages. The HUD's own
		// CurrentHealth starts at the same value, so the slow bar has no gap left over to close in
		// the first tick.
		Health->MaxHealth = 100.f;
		Health->Health = 100.f;
		HUD->CurrentHealth = 100.f;
	}

	void TearDown() override
	{
		if (Settings)
		{
			Settings->SetCrosshairVisible(bCrosshairWas);
		}
		FPlayerAtOriginTest::TearDown();
	}

	void Tick(float DeltaTime = FirstPersonHUDTestsPrivate::Frame) { HUD->TickWidget(HUD->GetCachedGeometry(), DeltaTime); }

	// Null means either that no widget has this name or that the one found is of another type.
	template <typename T>
	T* Part(const TCHAR* Name) const
	{
		return Cast<T>(HUD->GetWidgetFromName(FName(Name)));
	}

	// Hands the rifle straight to the HUD without equipping the player. A reticle line then sits
	// at spread times 15 plus 11 pixels, so a spread of 2 gives 41.
	AFPPRifle* HoldRifle(float Spread)
	{
		AFPPRifle* Rifle = World->Spawn<AFPPRifle>();
		if (Rifle)
		{
			Rifle->CurrentSpread = Spread;
			Rifle->FPPWeaponConfig.PixelSpreadPerDegree = 15.f;
			Rifle->FPPWeaponConfig.MinPixelSpread = 11.f;
			HUD->CurrentPlayerWeapon = Rifle;
		}
		return Rifle;
	}

	UMyGameUserSettings* Settings = nullptr;
	bool bCrosshairWas = true;
	UFPPHudWidget* HUD = nullptr;
	UFPPHealthComponent* Health = nullptr;
};

// From 100 to 40 the gap is 60 points: the slow bar goes to 70 and then, with 30 left, to 55. The
// instant bar shows 40 from the first tick.
TEST_F(FFirstPersonHUDTest, TheSlowBarClosesHalfTheGapEachFrameWhileTheInstantBarJumps)
{
	UProgressBar* Slow = Part<UProgressBar>(TEXT("ProgressBarHealth"));
	UProgressBar* Instant = Part<UProgressBar>(TEXT("ProgressBarHealthInstant"));
	ASSERT_TRUE(Slow && Instant);
	Health->Health = 40.f;
	Tick();
	EXPECT_FLOAT_EQ(Instant->GetPercent(), 0.4f);
	EXPECT_FLOAT_EQ(Slow->GetPercent(), 0.7f) << "half of the 60 points in a frame of 0.1 s";
	Tick();
	EXPECT_FLOAT_EQ(Slow->GetPercent(), 0.55f);
	EXPECT_FLOAT_EQ(Instant->GetPercent(), 0.4f);
}

TEST_F(FFirstPersonHUDTest, TheHealthNumberKeepsASliverAboveZeroAndANearlyFullBarBelowAHundred)
{
	UStaticText* Number = Part<UStaticText>(TEXT("WB_StaticText_Health"));
	ASSERT_NE(Number, nullptr);
	// The number is cut down to whole points, so 25.7 shows 25 and 99.99 shows 99. Anything above
	// zero shows at least 1, so 0.4 shows 1, while a true zero shows 0.
	const struct
	{
		float Fraction;
		const TCHAR* Shown;
	} Cases[] = {{0.004f, TEXT("1")}, {0.9999f, TEXT("99")}, {0.5f, TEXT("50")}, {1.f, TEXT("100")}, {0.f, TEXT("0")}, {0.257f, TEXT("25")}};
	for (const auto& Case : Cases)
	{
		Health->Health = Case.Fraction * Health->MaxHealth;
		Tick();
		EXPECT_EQ(Number->GetText().ToString(), Case.Shown) << Case.Fraction;
	}
}

TEST_F(FFirstPersonHUDTest, TheSwayFollowsTheTurnAndThePitchWrappedIntoHalfTurnsAndMovesThePanels)
{
	// The X offset is the turn input times 4 with its sign reversed: 0.5 gives -2. The pitch of
	// 350 wraps to -10 and is scaled by 9 over a quarter turn: -10 / 90 * 9 = -1.
	HUD->RotationXMaxOffset = 4.f;
	// A speed of 0 means no smoothing at all, not a standstill, so the offset reaches its target
	// in one tick.
	HUD->RotationXInterpSpeed = 0.f;
	HUD->PitchMaxOffset = 9.f;
	HUD->PitchInterpSpeed = 0.f;
	Player->LastTurnInput = 0.5f;
	Controller->SetControlRotation(FRotator(350.0, 0.0, 0.0));
	Tick();
	EXPECT_NEAR(HUD->CurrentFloatingOffset.X, -2.0, 1e-4) << "no smoothing: the turn at once";
	EXPECT_NEAR(HUD->CurrentFloatingOffset.Y, -1.0, 1e-4) << "350 degrees count as -10";
	// These four parts are moved by the whole offset, so each translation has to equal
	// CurrentFloatingOffset.
	for (const TCHAR* Name : {TEXT("VerticalBoxAmmo"), TEXT("HorizontalBoxHP"), TEXT("HudBG"), TEXT("DetectionIndicator")})
	{
		const FVector2D Moved = FirstPersonHUDTestsPrivate::TranslationOf(HUD->GetWidgetFromName(FName(Name)));
		EXPECT_NEAR(Moved.X, -2.0, 1e-4) << Name;
		EXPECT_NEAR(Moved.Y, -1.0, 1e-4) << Name;
	}

	// Smoothed, the sway closes the clamped share of the gap.
	HUD->RotationXInterpSpeed = 5.f;
	Player->LastTurnInput = 0.f;
	// The share is 0.1 s times 5 = 0.5, which takes the offset from -2 halfway to its new target
	// of 0.
	Tick();
	EXPECT_NEAR(HUD->CurrentFloatingOffset.X, -1.0, 1e-4);
}

TEST_F(FFirstPersonHUDTest, AModifierPastItsCurveEndGoesAndTheOnesAfterItWaitForTheNextFrame)
{
	using namespace FirstPersonHUDTestsPrivate;
	// The curve that runs once goes in first, because its removal is what moves the looping one
	// down to index 0. The two use different axes, so X and Y tell their effects apart.
	HUD->AddFloatingModificator(MakeCurve(0.5f, FVector(1.0, 0.0, 0.0)), false);
	HUD->AddFloatingModificator(MakeCurve(2.f, FVector(0.0, 10.0, 0.0)), true);
	ASSERT_EQ(HUD->GetFloatingModifiers().Num(), 2);
	EXPECT_FLOAT_EQ(HUD->GetFloatingModifiers()[0].MaxTime, 0.5f);
	Tick(0.3f);
	EXPECT_NEAR(HUD->CurrentFloatingOffset.X, 1.0, 1e-4);
	EXPECT_NEAR(HUD->CurrentFloatingOffset.Y, 10.0, 1e-4);
	// 0.3 + 0.3 = 0.6 s is past the first curve's end at 0.5 s.
	Tick(0.3f);
	ASSERT_EQ(HUD->GetFloatingModifiers().Num(), 1) << "the once-only curve ended";
	EXPECT_NEAR(HUD->CurrentFloatingOffset.Y, 0.0, 1e-4) << "the looping one moved into its place and waits";
	Tick(0.3f);
	EXPECT_NEAR(HUD->CurrentFloatingOffset.Y, 10.0, 1e-4);
	// Even without counting the frame it waited, the looping curve has now run 0.3 + 0.3 + 1.5 =
	// 2.1 s, past its end at 2 s. Its time goes back to exactly 0, and the extra 0.1 s is dropped.
	Tick(1.5f);
	EXPECT_EQ(HUD->GetFloatingModifiers().Num(), 1) << "a looping curve starts again";
	EXPECT_FLOAT_EQ(HUD->GetFloatingModifiers()[0].CurrentTime, 0.f);
}

// No tick lies between granting or clearing the ability and the checks on the panel, so the HUD
// has to react to the change itself and not wait for its next frame.
TEST_F(FFirstPersonHUDTest, ADashGrantedLaterOpensItsPanelAndItsRemovalCollapsesIt)
{
	UOverlay* Panel = Part<UOverlay>(TEXT("Overlay_Dash"));
	ASSERT_NE(Panel, nullptr);
	EXPECT_EQ(Panel->GetVisibility(), ESlateVisibility::Collapsed) << "no dash yet";
	EXPECT_EQ(Part<UOverlay>(TEXT("Overlay_Shield"))->GetVisibility(), ESlateVisibility::Collapsed);
	UMyAbilitySystemComponent* Abilities = Player->AbilitySystemComponent;
	ASSERT_NE(Abilities, nullptr);
	const FGameplayAbilitySpecHandle Handle = Abilities->GiveAbility(FGameplayAbilitySpec(UGameplayAbilityDash::StaticClass()));
	ASSERT_TRUE(Handle.IsValid());
	EXPECT_EQ(HUD->GetDashHandle(), Handle);
	EXPECT_EQ(Panel->GetVisibility(), ESlateVisibility::Visible);
	// The overlay's own visibility and the one stored in DashData are separate values: the first
	// follows the ability both ways, the second stays as it was after the removal.
	EXPECT_EQ(HUD->DashData.PanelVisibility, ESlateVisibility::HitTestInvisible);

	// A dash without a cooldown counts as ready; an ability not granted as none.
	Tick();
	EXPECT_FLOAT_EQ(HUD->DashData.CooldownRemain, 1.f);
	EXPECT_FLOAT_EQ(HUD->ShieldData.CooldownRemain, 0.f);

	Abilities->ClearAbility(Handle);
	EXPECT_EQ(Panel->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_EQ(HUD->DashData.PanelVisibility, ESlateVisibility::HitTestInvisible) << "the data keeps what it had";
	// Unlike the panel, CooldownRemain is brought up to date by the tick, and without the ability
	// it falls from 1 to 0.
	Tick();
	EXPECT_FLOAT_EQ(HUD->DashData.CooldownRemain, 0.f);
}

// CooldownRemain counts up despite its name: after 0.5 s of a 2 s cooldown it is 0.25, after 1.5 s
// it is 0.75, and 1 means ready.
TEST_F(FFirstPersonHUDTest, ARunningCooldownShowsTheShareAlreadyPast)
{
	UClass* Shield = LoadClass<UGameplayAbility>(nullptr, TEXT("/Game/Characters/Player/Abilities/GA_Shield.GA_Shield_C"));
	UClass* Cooldown = LoadClass<UGameplayEffect>(nullptr, TEXT("/Game/Characters/Player/Abilities/GE_ShieldCooldown.GE_ShieldCooldown_C"));
	ASSERT_TRUE(Shield && Cooldown);
	UMyAbilitySystemComponent* Abilities = Player->AbilitySystemComponent;
	// The shares below rely on a cooldown of 2 s, so the attribute has to be set before the effect
	// is applied.
	Abilities->SetNumericAttributeBase(UAttributeSetBase::GetShieldCooldownAttribute(), 2.f);
	ASSERT_TRUE(Abilities->GiveAbility(FGameplayAbilitySpec(Shield)).IsValid());
	EXPECT_EQ(Part<UOverlay>(TEXT("Overlay_Shield"))->GetVisibility(), ESlateVisibility::Visible);
	Tick();
	EXPECT_FLOAT_EQ(HUD->ShieldData.CooldownRemain, 1.f) << "ready";
	// Applies the cooldown effect alone; the shield ability is granted but not activated.
	Abilities->ApplyGameplayEffectToSelf(Cooldown->GetDefaultObject<UGameplayEffect>(), 1.f, Abilities->MakeEffectContext());
	World->AdvanceSeconds(0.5);
	Tick();
	// The tolerance leaves room for the world advancing in whole frames.
	EXPECT_NEAR(HUD->ShieldData.CooldownRemain, 0.25f, 0.02f) << "half a second of two";
	World->AdvanceSeconds(1.0);
	Tick();
	EXPECT_NEAR(HUD->ShieldData.CooldownRemain, 0.75f, 0.02f);
}

TEST_F(FFirstPersonHUDTest, TheReticleLinesSpreadByTheRifleAndHideOnlyInScreenshotMode)
{
	AFPPRifle* Rifle = HoldRifle(2.f);
	ASSERT_NE(Rifle, nullptr);
	Rifle->FPPWeaponConfig.bCanOverheat = true;
	Rifle->OverheatLevel = 0.5f;
	UReticle* Reticle = HUD->CurrentReticle;
	ASSERT_EQ(Reticle->Lines.Num(), 4);
	Tick();
	// Each line moves 2 * 15 + 11 = 41 pixels along one axis. Y grows downwards on screen, so the
	// order of the lines is down, left, right, up.
	const FVector2D Expected[] = {FVector2D(0.0, 41.0), FVector2D(-41.0, 0.0), FVector2D(41.0, 0.0), FVector2D(0.0, -41.0)};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(FirstPersonHUDTestsPrivate::TranslationOf(Reticle->Lines[Index]), Expected[Index]) << "line " << Index;
	}
	EXPECT_EQ(Reticle->GetVisibility(), ESlateVisibility::Visible);
	UProgressBar* Heat = Part<UProgressBar>(TEXT("ProgressBarHeat"));
	ASSERT_NE(Heat, nullptr);
	EXPECT_FLOAT_EQ(Heat->GetPercent(), 0.5f);
	EXPECT_NE(Heat->GetFillColorAndOpacity(), HUD->OverHeatedBarColor);
	// The overheated colour belongs to the full level of 1; at 0.5 the bar still had another one.
	Rifle->OverheatLevel = 1.f;
	Tick();
	EXPECT_EQ(Heat->GetFillColorAndOpacity(), HUD->OverHeatedBarColor);

	AMyGameMode* Mode = World->GetWorld()->GetAuthGameMode<AMyGameMode>();
	ASSERT_NE(Mode, nullptr);
	Mode->bIsInScreenshotMode = true;
	// A new level is needed here: if the bar were still updated it would drop to 0.25, so the 1
	// left from the tick before shows that it was skipped.
	Rifle->OverheatLevel = 0.25f;
	Tick();
	EXPECT_EQ(Reticle->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_FLOAT_EQ(Heat->GetPercent(), 1.f) << "the heat bar waits too";
	Mode->bIsInScreenshotMode = false;
}

// The setting is applied inside SetVisibility, so no tick is needed. With the crosshair off even a
// request for Hidden ends as Collapsed.
TEST_F(FFirstPersonHUDTest, WithTheCrosshairOffEveryShowingCollapsesTheReticle)
{
	UReticle* Reticle = HUD->CurrentReticle;
	for (const bool bCrosshair : {true, false})
	{
		Settings->SetCrosshairVisible(bCrosshair);
		for (const ESlateVisibility Asked : {ESlateVisibility::Visible, ESlateVisibility::Hidden, ESlateVisibility::SelfHitTestInvisible})
		{
			Reticle->SetVisibility(Asked);
			EXPECT_EQ(Reticle->GetVisibility(), bCrosshair ? Asked : ESlateVisibility::Collapsed) << "crosshair " << bCrosshair;
		}
	}
}

TEST_F(FFirstPersonHUDTest, TheLineColourFollowsTheAimAndARifleThatHidesItFadesItAtSprintSpeed)
{
	// A plain reticle keeps recolouring its lines; the content's laser reticle does not.
	UReticle* Reticle = CreateWidget<UReticle>(Controller);
	ASSERT_NE(Reticle, nullptr);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Reticle->Lines.Add(NewObject<UImage>(Reticle));
	}
	AFPPRifle* Rifle = HoldRifle(0.f);
	ASSERT_NE(Rifle, nullptr);
	ASSERT_NE(Player->WeaponComponent, nullptr);
	// When both flags are set the friendly colour wins, as the third row shows. With friendly fire
	// on, a friendly gets the enemy colour instead.
	const struct
	{
		bool bFriendly;
		bool bEnemy;
		bool bFriendlyFire;
		FLinearColor Expected;
	} Cases[] = {
		{false, false, false, Reticle->AimingAtNeutralColor},
		{false, true, false, Reticle->AimingAtEnemyColor},
		{true, true, false, Reticle->AimingAtFriendlyColor},
		{true, false, true, Reticle->AimingAtEnemyColor},
	};
	for (const auto& Case : Cases)
	{
		Player->bAimingAtFriendly = Case.bFriendly;
		Player->bAimingAtEnemy = Case.bEnemy;
		// The player's colour option and the weapon component's permission are switched together,
		// so the fourth row does not tell which of them decides.
		Player->bChangeCrosshairColorWhenFriendlyFireIsOn = Case.bFriendlyFire;
		Player->WeaponComponent->AllowDamageAllies(Case.bFriendlyFire);
		Reticle->Update(Rifle);
		EXPECT_EQ(Reticle->Lines[2]->ColorAndOpacity, Case.Expected) << "friendly " << Case.bFriendly << " enemy " << Case.bEnemy;
	}
	Player->bAimingAtFriendly = false;
	Player->bAimingAtEnemy = false;

	UFPPMovementComponent* Movement = Cast<UFPPMovementComponent>(Player->GetMovementComponent());
	ASSERT_NE(Movement, nullptr);
	Rifle->FPPWeaponConfig.bReticleDissappearWhenAiming = true;
	// The velocity is written directly and the world is not stepped before the reticle reads it,
	// so movement code has no chance to change it. Sprint speed gives an alpha of 0 and walking
	// speed an alpha of 1.
	Movement->Velocity = FVector(Movement->MaxSpeedSprinting, 0.0, 0.0);
	Reticle->UpdateCrosshairColor(Rifle);
	EXPECT_FLOAT_EQ(Reticle->Lines[0]->ColorAndOpacity.A, 0.f) << "full sprint, not aiming";
	Movement->Velocity = FVector(Movement->MaxWalkSpeed, 0.0, 0.0);
	Reticle->UpdateCrosshairColor(Rifle);
	EXPECT_FLOAT_EQ(Reticle->Lines[0]->ColorAndOpacity.A, 1.f) << "walking";
	Rifle->FPPWeaponConfig.bReticleDissappearWhenAiming = false;
	Movement->Velocity = FVector(Movement->MaxSpeedSprinting, 0.0, 0.0);
	Reticle->UpdateCrosshairColor(Rifle);
	EXPECT_FLOAT_EQ(Reticle->Lines[0]->ColorAndOpacity.A, 1.f) << "other rifles keep it";
	Movement->Velocity = FVector::ZeroVector;
}

// The flag is turned on, held and turned off again, with one tick each time to let the widget
// notice.
TEST_F(FFirstPersonHUDTest, TheLaserReticleSwapsToItsPacifistLasersOnlyWhenTheFriendlyFlagChanges)
{
	UReticleLaserWidget* Laser = Cast<UReticleLaserWidget>(HUD->CurrentReticle);
	ASSERT_NE(Laser, nullptr);
	ASSERT_EQ(Laser->StandardCrosshairLasers.Num(), 4);
	ASSERT_EQ(Laser->PacifistCrosshairLasers.Num(), 4);
	// Lines holds the same images as the standard set, so whatever moves the lines moves those
	// lasers.
	EXPECT_EQ(Laser->Lines, Laser->StandardCrosshairLasers);
	EXPECT_EQ(Laser->Lines[0], Laser->Image_DownLaser);
	EXPECT_FALSE(Laser->ShouldUpdateCrosshairColor());
	EXPECT_EQ(Laser->PacifistCrosshairLasers[0]->GetVisibility(), ESlateVisibility::Hidden);
	const auto TickLaser = [Laser]() { Laser->TickWidget(Laser->GetCachedGeometry(), FirstPersonHUDTestsPrivate::Frame); };

	Player->bAimingAtFriendly = true;
	TickLaser();
	EXPECT_TRUE(Laser->IsPacifistShown());
	EXPECT_EQ(Laser->PacifistCrosshairLasers[2]->GetVisibility(), ESlateVisibility::Visible);
	EXPECT_EQ(Laser->StandardCrosshairLasers[2]->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_EQ(Laser->Image_CenterDotLaser->GetVisibility(), ESlateVisibility::Hidden);

	// Nothing is set again while the flag stays.
	Laser->StandardCrosshairLasers[2]->SetVisibility(ESlateVisibility::Visible);
	// If this tick applied the pacifist state again, the laser shown by hand would go back to
	// Hidden.
	TickLaser();
	EXPECT_EQ(Laser->StandardCrosshairLasers[2]->GetVisibility(), ESlateVisibility::Visible);

	Player->bAimingAtFriendly = false;
	TickLaser();
	EXPECT_FALSE(Laser->IsPacifistShown());
	EXPECT_EQ(Laser->PacifistCrosshairLasers[2]->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_EQ(Laser->Image_CenterSquareLaser->GetVisibility(), ESlateVisibility::Visible);
}

TEST_F(FFirstPersonHUDTest, TheScopeTakesTheHUDAwayAndAKillSeenThroughItIsConfirmedByTheLaserReticle)
{
	// Both recording classes write to this one list, each call as its name with its arguments, so
	// it also keeps the order of calls. It is reset before each action to hold that action's calls
	// alone.
	TArray<FString> Calls;
	UClass* Recording = MakeRecordingClass(HUD->GetClass(), TEXT("FirstPersonHUDTestScopeHUD_C"), {TEXT("ShowHUD"), TEXT("EndScopeMode"), TEXT("OnAmmoAmountChanged")}, Calls);
	UClass* RecordingLaser = MakeRecordingClass(HUD->CurrentReticle->GetClass(), TEXT("FirstPersonHUDTestLaser_C"), {TEXT("PlayKillConfirmedAnimation")}, Calls);
	UFPPHudWidget* Scoped = CreateWidget<UFPPHudWidget>(Controller, Recording);
	ASSERT_NE(Scoped, nullptr);
	Scoped->CurrentReticle = CreateWidget<UReticleLaserWidget>(Controller, RecordingLaser);
	// The test reads nothing but this widget's visibility, so a laser reticle will do as the
	// scope. As a reticle it obeys the crosshair setting, which SetUp has switched on; otherwise
	// it would collapse instead of showing.
	Scoped->WB_RifleScope = CreateWidget<UUserWidget>(Controller, HUD->CurrentReticle->GetClass());
	ASSERT_TRUE(Scoped->CurrentReticle && Scoped->WB_RifleScope);

	Scoped->ScopeMode(true);
	// Entering and leaving differ in the second argument of ShowHUD, and leaving also calls
	// EndScopeMode before the ammo is refreshed.
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("ShowHUD(true,false,true)"), TEXT("OnAmmoAmountChanged()")}));
	EXPECT_EQ(Scoped->WB_RifleScope->GetVisibility(), ESlateVisibility::Visible);
	Calls.Reset();
	Scoped->PlayKillConfirmed();
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("PlayKillConfirmedAnimation()")}));

	Calls.Reset();
	Scoped->ScopeMode(false);
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("ShowHUD(true,true,true)"), TEXT("EndScopeMode()"), TEXT("OnAmmoAmountChanged()")}));
	EXPECT_EQ(Scoped->WB_RifleScope->GetVisibility(), ESlateVisibility::Hidden);
	Calls.Reset();
	Scoped->PlayKillConfirmed();
	EXPECT_TRUE(Calls.IsEmpty()) << "no scope, no confirmation";
	// Taking the classes out of the root set lets garbage collection free them.
	Recording->RemoveFromRoot();
	RecordingLaser->RemoveFromRoot();
}

// Adds a hit effect of the native class with as many splat images as a test asks for, bound to the
// same player health that the HUD fixture set up.
class FHitEffectTest : public FFirstPersonHUDTest
{
protected:
	UHitEffectWidget* MakeHitEffect(int32 Splats)
	{
		UHitEffectWidget* Widget = CreateWidget<UHitEffectWidget>(Controller);
		if (Widget)
		{
			// The images have to be there before NotifyConstructed, after which CurrentAlphas has
			// one entry for each of them.
			for (int32 Index = 0; Index < Splats; ++Index)
			{
				Widget->Images.Add(NewObject<UImage>(Widget));
			}
			Widget->NotifyConstructed();
		}
		return Widget;
	}

	static void TickEffect(UHitEffectWidget* Widget, float DeltaTime) { Widget->TickWidget(Widget->GetCachedGeometry(), DeltaTime); }
};

TEST_F(FHitEffectTest, AHitOf25BleedsFor2AndAHalfSecondsAndOneSplatAlwaysFlashesItself)
{
	UHitEffectWidget* Effect = MakeHitEffect(1);
	ASSERT_NE(Effect, nullptr);
	ASSERT_EQ(Effect->GetHealthComponent(), Health);
	ASSERT_EQ(Effect->CurrentAlphas.Num(), 1);
	FDamageInfo Hit;
	// Bleeding lasts a tenth of a second per point of damage, so 25 gives 2.5 s.
	Hit.Damage = 25.f;
	Health->OnDamageReceived.Broadcast(Hit);
	EXPECT_FLOAT_EQ(Effect->BleedingTime, 2.5f);
	EXPECT_TRUE(Effect->bShowBlood);
	EXPECT_EQ(Effect->LastIndex, 0);
	EXPECT_FLOAT_EQ(Effect->CurrentAlphas[0], 1.f);

	// The splat fades by 0.4 of itself a second; the image shows one step further.
	TickEffect(Effect, 0.5f);
	// In 0.5 s the splat loses 0.4 * 0.5 = 0.2 of itself, from 1 to 0.8. The image already has the
	// next such step applied: 0.8 * 0.8 = 0.64.
	EXPECT_FLOAT_EQ(Effect->CurrentAlphas[0], 0.8f);
	EXPECT_FLOAT_EQ(Effect->Images[0]->ColorAndOpacity.A, 0.64f);
	EXPECT_FLOAT_EQ(Effect->BleedingTime, 2.f);
	// Four more ticks of 0.5 s use up the 2 s that are left, so the bleeding ends on the last of
	// them.
	for (int32 Step = 0; Step < 4; ++Step)
	{
		TickEffect(Effect, 0.5f);
	}
	EXPECT_FALSE(Effect->bShowBlood) << "bled out, the player is well";
	EXPECT_EQ(Effect->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_FLOAT_EQ(Effect->CurrentAlphas[0], 1.f) << "the closing splat, the same single image";
	TickEffect(Effect, 0.5f);
	EXPECT_FLOAT_EQ(Effect->Images[0]->ColorAndOpacity.A, 0.f) << "not bleeding: every splat clear";
}

TEST_F(FHitEffectTest, NearDeathKeepsTheBloodOnUntilThePlayerRecovers)
{
	UHitEffectWidget* Effect = MakeHitEffect(3);
	ASSERT_NE(Effect, nullptr);
	// 10 of 100 points is low enough to count as near death.
	Health->Health = 10.f;
	// The bleeding time of 0.5 s is used up by the first tick, so through the other four the low
	// health alone keeps the blood on.
	Effect->ShowBlood(0.5f);
	const int32 First = Effect->LastIndex;
	EXPECT_EQ(Effect->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
	for (int32 Step = 0; Step < 5; ++Step)
	{
		TickEffect(Effect, 0.5f);
	}
	EXPECT_TRUE(Effect->bShowBlood);
	EXPECT_EQ(Effect->LastIndex, First) << "no new splat while near death";
	EXPECT_NE(Effect->GetVisibility(), ESlateVisibility::Collapsed);

	Health->Health = 100.f;
	TickEffect(Effect, 0.5f);
	EXPECT_FALSE(Effect->bShowBlood);
	EXPECT_EQ(Effect->GetVisibility(), ESlateVisibility::Collapsed);
	// With three images a repeat would be possible, so this really checks that the new splat
	// differs from the last; a single image has only index 0 to give.
	EXPECT_NE(Effect->LastIndex, First) << "one more splat, never the same twice";
	EXPECT_FLOAT_EQ(Effect->CurrentAlphas[Effect->LastIndex], 1.f);
}

TEST_F(FHitEffectTest, TheSplatterHidesAtNothingAndShowsAtItsValue)
{
	UClass* Class = LoadClass<UHitEffectWidget>(nullptr, TEXT("/Game/UI/HUD/WBP_HitEffect.WBP_HitEffect_C"));
	ASSERT_NE(Class, nullptr);
	UHitEffectWidget* Effect = CreateWidget<UHitEffectWidget>(Controller, Class);
	ASSERT_NE(Effect, nullptr);
	UImage* Splatter = Cast<UImage>(Effect->GetWidgetFromName(TEXT("Image_BloodSplatter")));
	ASSERT_NE(Splatter, nullptr);
	// The value goes into the alpha as it is, so -0.2 stays -0.2 and is not clamped. The image
	// shows for 0.6 and is hidden for zero and below.
	const struct
	{
		float Value;
		ESlateVisibility Expected;
	} Cases[] = {{0.6f, ESlateVisibility::SelfHitTestInvisible}, {0.f, ESlateVisibility::Hidden}, {-0.2f, ESlateVisibility::Hidden}};
	for (const auto& Case : Cases)
	{
		Effect->ShowBloodSplatter(Case.Value);
		EXPECT_EQ(Splatter->GetVisibility(), Case.Expected) << Case.Value;
		EXPECT_FLOAT_EQ(Splatter->ColorAndOpacity.A, Case.Value);
	}
}
