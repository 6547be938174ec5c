// The scope and laser components on a real world: the scope view entered above the aim threshold
// and left at it, with the HUD, the interaction block, the hidden meshes, the post-process and the
// outlines (only when enabled); the HUD's scope widget and the targeting widget's scope mode; the
// laser's life with and without a template, and the VR-only switch.

#include "Blueprint/UserWidget.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/SkeletalMeshComponent.h"
#include "FirearmsTestFixture.h"
#include "HUD/PlayerTargetingWidget.h"
#include "HUD/StaticText.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"
#include "Player/LightweightPostProcess.h"
#include "PlayerRifleTestTypes.h"
#include "UObject/Package.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/Firearms/ScopeComponent.h"
#include "Weapons/Firearms/WeaponLaserComponent.h"

namespace ScopeLaserTestsPrivate
{
// Puts a scoped rifle in the player's hand, a hand-made HUD in front of the player and a recorder
// on the scope's event. The aim is moved once and then held, and the scope is ticked by hand, so
// each check sees the effect of one threshold change and nothing else.
class FScopeLaserTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		// An ASSERT that fails in the base SetUp returns from that function only. Without this
		// check the lines below would go on with whatever the base failed to set up.
		if (HasFatalFailure())
		{
			return;
		}
		HUD = CreateWidget<UPlayerRifleTestHud>(Controller, UPlayerRifleTestHud::StaticClass());
		ASSERT_NE(HUD, nullptr);
		HUD->CanvasPanel_Overlays = NewObject<UCanvasPanel>(HUD);
		// The scope widget's slot is later expected to have exactly this size.
		HUD->CanvasPanelFixedSize = FVector2D(800.0, 600.0);
		// The HUD has to be on the player before the scope is equipped, because equipping puts the
		// scope widget on it.
		Player->FPPHUDWidget = HUD;
		Weapon = GiveRifle<APlayerRifleTestScoped>(Player->WeaponComponent);
		ASSERT_NE(Weapon, nullptr);
		// Dynamic delegates bind to functions of a UObject. The fixture is a plain C++ class, so a
		// separate object does the recording.
		Listener = NewObject<UPlayerRifleTestUpgradeListener>(GetTransientPackage());
		Weapon->Scope->OnScopeActivated.AddDynamic(Listener, &UPlayerRifleTestUpgradeListener::OnScope);
	}

	// Aims in part of the way and holds there: the scope is then ticked by hand.
	float AimPartWay()
	{
		Player->AimingComponent->SetAimingAnimationInProgress(true);
		Player->AimingComponent->StartAiming(30.f);
		// Three frames bring the progress above 0 but not to 1, which the caller asserts. The
		// caller must not step the world afterwards, or the progress would leave the returned
		// value.
		World->Step(3);
		return Player->AimingComponent->GetAimProgress();
	}

	// The delta time is zero, so a tick compares the held progress with the threshold without any
	// time passing.
	void TickScope() { Weapon->Scope->TickComponent(0.f, LEVELTICK_All, nullptr); }

	UPlayerRifleTestHud* HUD = nullptr;
	APlayerRifleTestScoped* Weapon = nullptr;
	UPlayerRifleTestUpgradeListener* Listener = nullptr;
};
} // namespace ScopeLaserTestsPrivate

using namespace ScopeLaserTestsPrivate;

// The aim stands still and the threshold moves around it. With a progress of 0.30, a threshold of
// 0.30 does not enter, 0.29 enters, and 0.30 again leaves. Entering therefore needs a progress
// strictly above the threshold, and equality counts as outside in both directions.
TEST_F(FScopeLaserTest, TheScopeViewStartsAboveTheThresholdAndEndsAtIt)
{
	UScopeComponent* Scope = Weapon->Scope;
	Scope->ScopeWidget = UStaticText::StaticClass();
	Scope->OnWeaponEquipped(Player, true);
	ASSERT_NE(HUD->WB_RifleScope, nullptr);
	EXPECT_TRUE(HUD->WB_RifleScope->IsA<UStaticText>());
	EXPECT_EQ(HUD->WB_RifleScope->GetVisibility(), ESlateVisibility::Hidden) << "shown by the scope mode only";
	const UCanvasPanelSlot* Slot = Cast<UCanvasPanelSlot>(HUD->WB_RifleScope->Slot);
	ASSERT_NE(Slot, nullptr);
	// This is the CanvasPanelFixedSize given to the HUD in SetUp, so the widget covers the whole
	// canvas.
	EXPECT_EQ(Slot->GetSize(), FVector2D(800.0, 600.0));
	ULightweightPostProcess* PostProcess = Scope->GetPostProcessScope();
	ASSERT_NE(PostProcess, nullptr);
	// The post-process is active from the moment of equipping. Whether it shows is a matter of its
	// BlendWeight, which the cases below expect to go to 1 and back to 0.
	EXPECT_TRUE(PostProcess->bActive);

	const float Progress = AimPartWay();
	ASSERT_GT(Progress, 0.f);
	ASSERT_LT(Progress, 1.f);
	UFPPPawnInteractionComponent* Interaction = Player->PawnInteractionComponent;
	ASSERT_NE(Interaction, nullptr);
	// The count is taken as a baseline and compared by difference, so blocks that something else
	// already holds do not disturb the test.
	const int32 Blocks = Interaction->InteractionBlockCount;

	struct FCase
	{
		const TCHAR* Name;
		bool bOutlines;
	};
	// Both cases run on the same scope, so the second one also depends on the first having left
	// everything as it was.
	const FCase Cases[] = {{TEXT("with outlines"), true}, {TEXT("without outlines"), false}};
	for (const FCase& Case : Cases)
	{
		Listener->ScopeChanges.Reset();
		Scope->bActivateOutlines = Case.bOutlines;
		// This is the very float that GetAimProgress returned, so the comparison in the scope
		// meets true equality and not a rounded neighbour.
		Scope->ScopeAimProgressThreshold = Progress;
		TickScope();
		EXPECT_FALSE(Scope->IsInScopeView()) << Case.Name << ": exactly the threshold does not enter";

		Scope->ScopeAimProgressThreshold = Progress - 0.01f;
		TickScope();
		// The second tick finds the view already open. It must add neither another interaction
		// block nor another true to the recorded changes.
		TickScope();
		EXPECT_TRUE(Scope->IsInScopeView()) << Case.Name;
		EXPECT_TRUE(HUD->IsInScopeMode()) << Case.Name;
		EXPECT_EQ(HUD->WB_RifleScope->GetVisibility(), ESlateVisibility::Visible) << Case.Name;
		EXPECT_EQ(Interaction->InteractionBlockCount, Blocks + 1) << Case.Name << ": one block, however many ticks";
		EXPECT_FALSE(Weapon->WeaponMesh->IsVisible()) << Case.Name;
		EXPECT_FALSE(Player->GetMesh()->IsVisible()) << Case.Name;
		EXPECT_FLOAT_EQ(PostProcess->BlendWeight, 1.f) << Case.Name;
		// The scope keeps two states apart: IsInScopeView is true in both cases, while
		// bIsInScopeMode follows the outlines.
		EXPECT_EQ(Scope->bIsInScopeMode, Case.bOutlines) << Case.Name;

		Scope->ScopeAimProgressThreshold = Progress;
		TickScope();
		EXPECT_FALSE(Scope->IsInScopeView()) << Case.Name << ": exactly the threshold leaves";
		EXPECT_FALSE(HUD->IsInScopeMode()) << Case.Name;
		EXPECT_EQ(Interaction->InteractionBlockCount, Blocks) << Case.Name;
		EXPECT_TRUE(Weapon->WeaponMesh->IsVisible()) << Case.Name;
		EXPECT_TRUE(Player->GetMesh()->IsVisible()) << Case.Name;
		EXPECT_FLOAT_EQ(PostProcess->BlendWeight, 0.f) << Case.Name;
		EXPECT_FALSE(Scope->bIsInScopeMode) << Case.Name;
		// The event goes with the outlines: one true and one false when they are enabled, and no
		// broadcast at all when they are not, although the view opened and closed just the same.
		EXPECT_EQ(Listener->ScopeChanges, Case.bOutlines ? TArray<bool>({true, false}) : TArray<bool>()) << Case.Name;
	}

	// Not in the player's hand: nothing happens.
	Scope->OnWeaponEquipped(nullptr, true);
	// A threshold of 0 lies below the held progress and would open the view for the player. With
	// no player passed in, the view has to stay closed.
	Scope->ScopeAimProgressThreshold = 0.f;
	TickScope();
	EXPECT_FALSE(Scope->IsInScopeView());
}

// Equipping the scope switches the targeting widget's limit from the square to the circle, and
// putting it away switches it back. Both limits are worked out from the canvas slots set up here,
// so the slots need their sizes before the scope is equipped.
TEST_F(FScopeLaserTest, TheTargetingWidgetMarksWithinTheScopeCircleWhileTheScopedWeaponIsHeld)
{
	UPlayerTargetingModeComponent* Targeting = Player->PlayerTargetingModeComponent;
	ASSERT_NE(Targeting, nullptr);
	UPlayerTargetingWidget* Widget = CreateWidget<UPlayerTargetingWidget>(Controller, UPlayerTargetingWidget::StaticClass());
	ASSERT_NE(Widget, nullptr);
	UCanvasPanel* Canvas = NewObject<UCanvasPanel>(Widget);
	UStaticText* Circle = CreateWidget<UStaticText>(Controller, UStaticText::StaticClass());
	UStaticText* Square = CreateWidget<UStaticText>(Controller, UStaticText::StaticClass());
	UCanvasPanelSlot* CircleSlot = Canvas->AddChildToCanvas(Circle);
	UCanvasPanelSlot* SquareSlot = Canvas->AddChildToCanvas(Square);
	ASSERT_TRUE(CircleSlot && SquareSlot);
	CircleSlot->SetSize(FVector2D(200.0, 200.0));
	SquareSlot->SetPosition(FVector2D(100.0, 50.0));
	SquareSlot->SetSize(FVector2D(300.0, 200.0));
	Widget->TargetLimitCircle = Circle;
	Widget->TargetLimitSquare = Square;
	// The component's own widget is put back on the last line. After the swap the test uses EXPECT
	// alone, which does not return early, so that line is reached even when a check fails.
	TObjectPtr<UPlayerTargetingWidget> Before = Targeting->TargetingWidget;
	Targeting->TargetingWidget = Widget;

	Weapon->Scope->OnWeaponEquipped(Player, true);
	EXPECT_TRUE(Widget->IsScopeMode());
	EXPECT_EQ(Widget->TargetLimitMode, 1);
	// Half of the circle's 200 width is a radius of 100, and 100 squared is 10000.
	EXPECT_FLOAT_EQ(Widget->GetLimitRadiusSquared(), 10000.f);

	Weapon->Scope->OnWeaponEquipped(Player, false);
	EXPECT_FALSE(Widget->IsScopeMode());
	EXPECT_EQ(Widget->TargetLimitMode, 0);
	EXPECT_EQ(Widget->GetLimitMin(), FVector2D(100.0, 50.0));
	// The square's far corner is its position plus its size: 100 + 300 = 400 and 50 + 200 = 250.
	EXPECT_EQ(Widget->GetLimitMax(), FVector2D(400.0, 250.0));
	Targeting->TargetingWidget = Before;
}

TEST_F(FScopeLaserTest, TheLaserShowsItsFixedBeamWhileEquippedOnlyWithATemplateAndNeverForVROnly)
{
	UWeaponLaserComponent* Laser = Weapon->Laser;
	EXPECT_FALSE(Laser->IsLaserCreated()) << "no template: no beam";
	EXPECT_FALSE(Laser->IsComponentTickEnabled());
	// The laser filters this request itself: enabling the tick has no effect as long as no beam
	// exists.
	Laser->SetComponentTickEnabled(true);
	EXPECT_FALSE(Laser->IsComponentTickEnabled()) << "nothing to tick without a beam";

	// An empty particle system is enough, since the test looks at the beam's end points and not at
	// its picture.
	Laser->LaserPointerParticleTemplate = NewObject<UParticleSystem>(GetTransientPackage());
	Laser->OnWeaponEquippedStateChanged(true);
	ASSERT_TRUE(Laser->IsLaserCreated());
	ASSERT_NE(Laser->LaserPointerParticle, nullptr);
	EXPECT_TRUE(Laser->IsComponentTickEnabled());
	EXPECT_TRUE(Laser->IsVisible());
	ASSERT_NE(Laser->GetLaserEndPoint(), nullptr);
	// One frame lets the laser place the beam. The socket is read after it, so both sides of the
	// comparison belong to the same pose.
	World->Step();
	const FVector Start = Weapon->WeaponMesh->GetSocketLocation(Laser->LaserSocket);
	const FVector Forward = Weapon->WeaponMesh->GetSocketRotation(Laser->LaserSocket).Vector();
	FVector Source;
	FVector Target;
	// Each call says whether it filled its out parameter, so the points are compared only after
	// both have answered true.
	ASSERT_TRUE(Laser->LaserPointerParticle->GetBeamSourcePoint(0, 0, Source));
	ASSERT_TRUE(Laser->LaserPointerParticle->GetBeamTargetPoint(0, 0, Target));
	EXPECT_TRUE(Source.Equals(Start, 1e-3));
	// The target lies 500 units along the socket's forward axis. From a start at (0, 0, 100)
	// facing +X it would be (500, 0, 100).
	EXPECT_TRUE(Target.Equals(Start + Forward * 500.0, 1e-3)) << "always its length, through anything";

	Laser->OnWeaponEquippedStateChanged(false);
	EXPECT_FALSE(Laser->IsComponentTickEnabled());
	EXPECT_FALSE(Laser->IsVisible());

	// Meant for VR play only: it never switches on here.
	UWeaponLaserComponent* VROnly = NewObject<UWeaponLaserComponent>(Weapon);
	// The flag is set before the component is registered and equipped, so both steps see it. The
	// template is valid too, which leaves the flag as the one reason for no beam.
	VROnly->bActivateOnlyOnVR = true;
	VROnly->LaserPointerParticleTemplate = Laser->LaserPointerParticleTemplate;
	VROnly->RegisterComponent();
	VROnly->OnWeaponEquippedStateChanged(true);
	EXPECT_FALSE(VROnly->IsLaserCreated());
	EXPECT_FALSE(VROnly->IsComponentTickEnabled());
}
