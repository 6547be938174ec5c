// The VR hands in a running world: the hands manager spawning and registering the two hands, its
// active menu and hand queries, weapons taken into, swapped between and let go by the hands; the
// widget floating in front of the player; the widget opened before the camera that closes once
// the player walks away; the loading-screen picture; the photo camera's shot on release.

#include "Blueprint/UserWidget.h"
#include "Camera/CameraActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/WidgetComponent.h"
#include "Engine/TextureRenderTarget2D.h"
#include "GameFramework/PlayerController.h"
#include "Materials/MaterialInstance.h"
#include "Player/VR/VRMotionController.h"
#include "Player/VR/VRDetectiveCamera.h"
#include "Player/VR/VRFollowingWidgetComponent.h"
#include "Player/VR/VRHandsManagerComponent.h"
#include "Player/VR/VRInteractionWidgetComponent.h"
#include "Player/VR/VRLoadingScreenInfo.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "EngineUtils.h"
#include "UObject/Package.h"
#include "VRHandsTestTypes.h"

#include <gtest/gtest.h>

namespace VRHandsTestsPrivate
{
// What the blueprint events of the test's hands and camera were told, in order.
TArray<FString>& EventLog()
{
	// One log for the whole process, made on first use. It outlives each test's world, so the
	// fixture empties it before and after a test.
	static TArray<FString> Log;
	return Log;
}

// A blueprint of Parent whose listed events write their name (and the hand's side) to the log.
UClass* LoggingClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events)
{
	// Classes are kept by name for the whole run. A later call with a known name returns the first
	// class whatever Parent and Events it passes, so each distinct set of events needs a name of
	// its own.
	static TMap<FName, UClass*> Classes;
	if (UClass** Found = Classes.Find(Name))
	{
		return *Found;
	}
	UClass* Class = UClass::CreateDerivedClass(Parent, nullptr, Name);
	// The map above holds raw pointers that garbage collection does not see; without the root the
	// class could be collected between two tests.
	Class->AddToRoot();
	for (const TCHAR* Event : Events)
	{
		// The handler outlives this call and keeps only the character pointer, so the event names
		// have to be string literals or live as long as the class.
		Class->SetFunctionHandler(Event, [Event](UObject* Context, void*) {
			FString Entry(Event);
			if (const AVRMotionController* Hand = Cast<AVRMotionController>(Context))
			{
				// A right hand's attach is written as "OnLootAttach Right". An object that is not
				// a hand, such as the photo camera, leaves the bare event name.
				Entry += Hand->HandSide == EControllerHand::Left ? TEXT(" Left") : TEXT(" Right");
			}
			EventLog().Add(Entry);
		});
	}
	Classes.Add(Name, Class);
	return Class;
}

UClass* HandClass()
{
	return LoggingClass(AVRMotionController::StaticClass(), TEXT("VRHandsTestHand_C"), {TEXT("OnLootAttach"), TEXT("OnLootDetach")});
}

// Every test gets a new instance of this fixture, and with it a new world, player, view camera and
// listener. Only the event log and the classes made by LoggingClass are shared between tests.
class FVRHandsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		EventLog().Reset();
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = World->GetPlayerController();
		ASSERT_NE(Controller, nullptr);
		Player = World->Spawn<AVRHandsTestPlayer>();
		ASSERT_NE(Player, nullptr);
		Manager = Player->Hands;
		Camera = World->Spawn<ACameraActor>();
		ASSERT_NE(Camera, nullptr);
		// The view comes from a camera actor of its own, so a test can move the head without
		// moving the player. The step after this lets the view target take effect before the test
		// reads it.
		Controller->SetViewTarget(Camera);
		World->Step();
		Listener = NewObject<UVRHandsTestListener>(GetTransientPackage());
		// Only the fixture's raw pointer refers to the listener, and dynamic delegates hold their
		// targets weakly, so it is rooted until TearDown.
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		Listener->RemoveFromRoot();
		EventLog().Reset();
		// The world goes after the log is emptied; whatever its actors might still log on the way
		// out is dropped by the next SetUp.
		World.Reset();
	}

	// The view moves; the camera manager and the components catch up over two frames.
	void MoveCamera(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		Camera->SetActorLocationAndRotation(Location, Rotation);
		World->Step(2);
	}

	// The class has to be set before SpawnHands, which registers nothing without one. A failed
	// assertion returns only from this helper and leaves Left and Right null in the calling test.
	void RegisterHands()
	{
		Manager->HandsClass = HandClass();
		Manager->SpawnHands(Player->VROrigin);
		ASSERT_TRUE(Manager->AreHandsRegistered());
		Left = Manager->LeftMotionController;
		Right = Manager->RightMotionController;
	}

	// Class must derive from AVRHandsTestWeapon, because the tests read the grip counters from the
	// result.
	AVRHandsTestWeapon* SpawnWeapon(UClass* Class = AVRHandsTestWeapon::StaticClass())
	{
		return World->Spawn<AVRHandsTestWeapon>(Class);
	}

	// Each call makes a new widget, so comparing pointers tells one menu from another.
	UUserWidget* MakeWidget()
	{
		return CreateWidget<UUserWidget>(Controller, UVRHandsTestMenu::StaticClass());
	}

	// Owns the world that the actors below live in; their raw pointers must not be used once
	// TearDown has reset it.
	TUniquePtr<FTestWorld> World;
	APlayerController* Controller = nullptr;
	AVRHandsTestPlayer* Player = nullptr;
	UVRHandsManagerComponent* Manager = nullptr;
	ACameraActor* Camera = nullptr;
	UVRHandsTestListener* Listener = nullptr;
	AVRMotionController* Left = nullptr;
	AVRMotionController* Right = nullptr;
};
} // namespace VRHandsTestsPrivate

using namespace VRHandsTestsPrivate;

// ---- Hands manager ----

using FVRHandsManagerTest = FVRHandsTest;

TEST_F(FVRHandsManagerTest, SpawnHandsPutsBothHandsOnTheOriginSetsThemUpAndRegistersThemOnce)
{
	// The actor's place and the origin's offset differ on purpose: together they give (300, -40,
	// 10), while a hand put on the root would end at height 0.
	Player->SetActorLocation(FVector(300.0, -40.0, 0.0));
	Player->VROrigin->SetRelativeLocation(FVector(0.0, 0.0, 10.0));
	RegisterHands();
	ASSERT_NE(Left, nullptr);
	ASSERT_NE(Right, nullptr);
	EXPECT_NE(Left, Right);
	for (AVRMotionController* Hand : {Left, Right})
	{
		EXPECT_TRUE(Hand->IsA(HandClass()));
		EXPECT_EQ(Hand->GetOwner(), Player);
		EXPECT_EQ(Hand->HandsManager, Manager);
		EXPECT_EQ(Hand->GetRootComponent()->GetAttachParent(), Player->VROrigin);
		EXPECT_TRUE(Hand->GetActorLocation().Equals(FVector(300.0, -40.0, 10.0)));
		EXPECT_TRUE(Hand->HandMesh->GetComponentScale().Equals(FVector(1.0)));
	}
	EXPECT_EQ(Left->GetHandSide(), EControllerHand::Left);
	EXPECT_EQ(Right->GetHandSide(), EControllerHand::Right);

	// A second call must neither replace the hands nor spawn a new pair into the two slots.
	Manager->SpawnHands(Player->VROrigin);
	EXPECT_EQ(Manager->LeftMotionController, Left);
	EXPECT_EQ(Manager->RightMotionController, Right);
}

TEST_F(FVRHandsManagerTest, WithoutAHandsClassNothingIsRegisteredAndTheHandsDoNothing)
{
	// HandsClass is left unset here, so this call has nothing to spawn.
	Manager->SpawnHands(Player->VROrigin);
	EXPECT_FALSE(Manager->AreHandsRegistered());
	EXPECT_EQ(Manager->LeftMotionController, nullptr);
	EXPECT_EQ(Manager->RightMotionController, nullptr);
	EXPECT_EQ(Manager->GetFreeHand(), nullptr);
	EXPECT_FALSE(Manager->AnyItemInHands());

	// Even with a hand made active by hand, an unregistered manager puts nothing into it.
	AVRMotionController* Loose = World->Spawn<AVRMotionController>(HandClass());
	Manager->SetCurrentActiveHand(Loose);
	AVRHandsTestWeapon* Weapon = SpawnWeapon();
	Manager->AttachWeaponToHand(Weapon, NAME_None);
	Manager->SwitchWeaponInActiveHand(Weapon, NAME_None);
	EXPECT_EQ(Loose->HeldItem, nullptr);
	// The marker count shows that the weapon was refused before its grip icon was touched, not
	// taken and then dropped.
	EXPECT_EQ(Weapon->GripShown, 0);
}

TEST_F(FVRHandsManagerTest, TheActiveMenuIsBroadcastOnlyWhenItChanges)
{
	// The listener notes each broadcast value, so both the number and the order of the broadcasts
	// can be compared at the end.
	Manager->OnCurrentActiveUIChanged.AddDynamic(Listener, &UVRHandsTestListener::OnActiveUI);
	for (EActiveUI UI : {EActiveUI::AU_None, EActiveUI::AU_WeaponSwitcher, EActiveUI::AU_WeaponSwitcher, EActiveUI::AU_Intranet,
			 EActiveUI::AU_None, EActiveUI::AU_None, EActiveUI::AU_PauseMenu})
	{
		Manager->SetCurrentActiveUI(UI);
		EXPECT_EQ(Manager->GetCurrentActiveUI(), UI);
	}
	// Seven calls give four broadcasts. The first AU_None equals the starting value, and the
	// second AU_WeaponSwitcher and the repeated AU_None change nothing. The later AU_None after
	// AU_Intranet is a change and is sent.
	const TArray<EActiveUI> Expected = {EActiveUI::AU_WeaponSwitcher, EActiveUI::AU_Intranet, EActiveUI::AU_None, EActiveUI::AU_PauseMenu};
	EXPECT_EQ(Listener->ActiveUIs, Expected);
}

TEST_F(FVRHandsManagerTest, HandQueriesFollowWhatEachHandHolds)
{
	// The items are written straight into HeldItem below, so this test covers the queries alone
	// and does not depend on the attach rules.
	RegisterHands();
	AActor* LeftItem = World->Spawn<AActor>();
	AActor* RightItem = World->Spawn<AActor>();
	enum EWhich { None, L, R };
	struct FCase
	{
		bool bLeftHolds;
		bool bRightHolds;
		EWhich Free;
		bool bAnyItem;
	};
	// With both hands empty the right one is offered first; the left one is offered only while the
	// right is full, and no hand when both are.
	const FCase Cases[] = {
		{false, false, R, false},
		{false, true, L, true},
		{true, false, R, true},
		{true, true, None, true},
	};
	// Turns the table's letters into this run's hands. None becomes nullptr, which is also what
	// GetFreeHand returns when both hands are full.
	const auto Hand = [&](EWhich Which) -> AVRMotionController* { return Which == L ? Left : Which == R ? Right : nullptr; };
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("left %d right %d"), Case.bLeftHolds, Case.bRightHolds));
		Left->HeldItem = Case.bLeftHolds ? LeftItem : nullptr;
		Right->HeldItem = Case.bRightHolds ? RightItem : nullptr;
		EXPECT_EQ(Manager->GetFreeHand(), Hand(Case.Free));
		EXPECT_EQ(Manager->AnyItemInHands(), Case.bAnyItem);
		// An item that no hand holds must give nullptr: in the first case both queries do, in the
		// second only the one for LeftItem.
		EXPECT_EQ(Manager->GetHandHeldingItem(LeftItem), Case.bLeftHolds ? Left : nullptr);
		EXPECT_EQ(Manager->GetHandHeldingItem(RightItem), Case.bRightHolds ? Right : nullptr);
	}
	EXPECT_EQ(Manager->GetOppositeHand(Left), Right);
	EXPECT_EQ(Manager->GetOppositeHand(Right), Left);
}

TEST_F(FVRHandsManagerTest, AWeaponGoesIntoTheActiveHandOnlyWhenTheRulesAllow)
{
	RegisterHands();
	// Tells the manager which class stands for empty hands. That class derives from the counting
	// weapon, so a refused one can be checked through the same counters.
	Manager->NoWeaponClass = AVRHandsTestNoWeapon::StaticClass();
	enum class EOperation { Attach, Switch };
	struct FCase
	{
		const TCHAR* Name;
		EOperation Operation;
		bool bNoWeapon;
		bool bLeftHoldsSomething;
		bool bActiveHand;
		bool bTaken;
	};
	// Attaching needs both an active hand and an empty opposite hand; switching needs only the
	// active hand. The rows "switch while the other hand holds" and "switch the empty-hands
	// weapon" differ only in the weapon's class, so the refusal in the latter can come from
	// nothing else.
	const FCase Cases[] = {
		{TEXT("attach with both hands empty"), EOperation::Attach, false, false, true, true},
		{TEXT("attach the empty-hands weapon"), EOperation::Attach, true, false, true, false},
		{TEXT("attach while the other hand holds"), EOperation::Attach, false, true, true, false},
		{TEXT("attach without an active hand"), EOperation::Attach, false, false, false, false},
		{TEXT("switch while the other hand holds"), EOperation::Switch, false, true, true, true},
		{TEXT("switch the empty-hands weapon"), EOperation::Switch, true, true, true, false},
		{TEXT("switch without an active hand"), EOperation::Switch, false, false, false, false},
	};
	AActor* Other = World->Spawn<AActor>();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EventLog().Reset();
		// Every case sets both hands and the active hand anew, because a weapon taken in the case
		// before would otherwise still be held.
		Left->HeldItem = Case.bLeftHoldsSomething ? Other : nullptr;
		Right->HeldItem = nullptr;
		Manager->SetCurrentActiveHand(Case.bActiveHand ? Right : nullptr);
		// A new weapon for each case starts its grip counters at 0, so the expected count is 1 or
		// 0 and never a running total.
		AVRHandsTestWeapon* Weapon = SpawnWeapon(Case.bNoWeapon ? AVRHandsTestNoWeapon::StaticClass() : AVRHandsTestWeapon::StaticClass());
		if (Case.Operation == EOperation::Attach)
		{
			Manager->AttachWeaponToHand(Weapon, TEXT("IgnoredSocket"));
		}
		else
		{
			Manager->SwitchWeaponInActiveHand(Weapon, TEXT("IgnoredSocket"));
		}
		EXPECT_EQ(Right->HeldItem, Case.bTaken ? Weapon : nullptr);
		EXPECT_EQ(Weapon->GripShown, Case.bTaken ? 1 : 0);
		// Comparing the result of the test with bTaken covers both outcomes: a taken weapon hangs
		// on the right hand's mesh, a refused one must not.
		EXPECT_EQ(Weapon->WeaponMesh->GetAttachParent() == Right->HandMesh, Case.bTaken);
		EXPECT_EQ(EventLog(), Case.bTaken ? TArray<FString>{TEXT("OnLootAttach Right")} : TArray<FString>{});
		// Whether the weapon is taken or refused, the item in the other hand stays where it was.
		EXPECT_EQ(Left->HeldItem, Case.bLeftHoldsSomething ? Other : nullptr);
	}
}

TEST_F(FVRHandsManagerTest, LettingGoFreesTheHoldingHandAndClearingDestroysWhatBothHold)
{
	RegisterHands();
	AVRHandsTestWeapon* Weapon = SpawnWeapon();
	Manager->SetCurrentActiveHand(Right);
	Manager->AttachWeaponToHand(Weapon, NAME_None);
	ASSERT_EQ(Right->HeldItem, Weapon);
	// Drops the "OnLootAttach Right" entry of the setup, so that the log checked below holds only
	// what letting go wrote.
	EventLog().Reset();

	Manager->DetachWeaponFromHand(Weapon);
	EXPECT_EQ(Right->HeldItem, nullptr);
	EXPECT_EQ(Weapon->GripHidden, 1);
	// Detaching only lets go of the weapon; clearing both hands, further down, destroys what they
	// held.
	EXPECT_FALSE(Weapon->IsActorBeingDestroyed());
	// Nothing is held any more: a second detach hides the marker again but no hand lets go.
	Manager->DetachWeaponFromHand(Weapon);
	// A null weapon is accepted and changes nothing: the count below is 2 from the two calls with
	// a real weapon.
	Manager->DetachWeaponFromHand(nullptr);
	EXPECT_EQ(Weapon->GripHidden, 2);
	// Three detach calls leave a single entry, because only the first found a hand holding the
	// weapon.
	EXPECT_EQ(EventLog(), TArray<FString>{TEXT("OnLootDetach Right")});

	EventLog().Reset();
	AActor* LeftItem = World->Spawn<AActor>();
	AActor* RightItem = World->Spawn<AActor>();
	Left->HeldItem = LeftItem;
	Right->HeldItem = RightItem;
	// Works on what HeldItem says, so plain actors that were never attached are enough here. The
	// log further down also fixes the order, left before right.
	Manager->ClearWeaponsOnBothHands();
	EXPECT_TRUE(LeftItem->IsActorBeingDestroyed());
	EXPECT_TRUE(RightItem->IsActorBeingDestroyed());
	EXPECT_EQ(Left->HeldItem, nullptr);
	EXPECT_EQ(Right->HeldItem, nullptr);
	const TArray<FString> Expected = {TEXT("OnLootDetach Left"), TEXT("OnLootDetach Right")};
	EXPECT_EQ(EventLog(), Expected);
}

// ---- Following widget ----

using FVRFollowingWidgetTest = FVRHandsTest;

TEST_F(FVRFollowingWidgetTest, TheWidgetIsMadeHiddenAtBeginPlayAndShownOrHiddenWithBothTicks)
{
	// The player was spawned into a running world in SetUp, so its begin play is over and the
	// widget component already exists here.
	UVRFollowingWidgetComponent* Following = Player->Following;
	UWidgetComponent* Widget = Following->FollowingWidgetComponent;
	ASSERT_NE(Widget, nullptr);
	EXPECT_EQ(Widget->GetFName(), FName(TEXT("FollowingWidgetComponent")));
	EXPECT_EQ(Widget->GetOwner(), Player);
	EXPECT_TRUE(Widget->IsRegistered());
	EXPECT_EQ(Widget->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Widget->IsVisible());
	EXPECT_TRUE(Widget->GetComponentScale().Equals(FVector(0.2)));
	EXPECT_EQ(Widget->GetDrawSize(), FVector2D(500.0, 500.0));
	// Nothing is shown yet, so neither the widget nor the component that moves it spends any time
	// ticking.
	EXPECT_FALSE(Widget->IsComponentTickEnabled());
	EXPECT_FALSE(Following->IsComponentTickEnabled());
	EXPECT_FALSE(Following->IsFollowingWidgetEnabled());

	UUserWidget* Menu = MakeWidget();
	Following->ShowWidgetOnFollowingComponent(Menu);
	EXPECT_TRUE(Following->IsFollowingWidgetEnabled());
	EXPECT_EQ(Widget->GetUserWidgetObject(), Menu);
	EXPECT_TRUE(Widget->IsVisible());
	EXPECT_TRUE(Widget->IsComponentTickEnabled());
	EXPECT_TRUE(Following->IsComponentTickEnabled());

	// Hiding has to undo every change that showing made: menu, visibility and both ticks go back
	// to the state after begin play.
	Following->HideWidgetOnFollowingComponent();
	EXPECT_FALSE(Following->IsFollowingWidgetEnabled());
	EXPECT_EQ(Widget->GetUserWidgetObject(), nullptr);
	EXPECT_FALSE(Widget->IsVisible());
	EXPECT_FALSE(Widget->IsComponentTickEnabled());
	EXPECT_FALSE(Following->IsComponentTickEnabled());
}

TEST_F(FVRFollowingWidgetTest, TheWidgetGlidesInFrontAndTurnsOnlyWhenTheHeadTurnsPastTheThreshold)
{
	UVRFollowingWidgetComponent* Following = Player->Following;
	UWidgetComponent* Widget = Following->FollowingWidgetComponent;
	Following->ShowWidgetOnFollowingComponent(MakeWidget());

	// The first frame only starts the glide; two seconds later it has arrived, facing the player.
	World->Step();
	// The camera stands at the origin looking along +X, and the widget's place is 100 units ahead
	// of it.
	const FVector Goal(100.0, 0.0, 0.0);
	EXPECT_GT(Widget->GetComponentLocation().Size(), 0.0);
	// A widget that jumped to its goal in one frame would fail here; it has to be on its way, more
	// than 0 and less than 99 units along X.
	EXPECT_LT(Widget->GetComponentLocation().X, Goal.X - 1.0);
	World->AdvanceSeconds(2.0);
	EXPECT_TRUE(Widget->GetComponentLocation().Equals(Goal, 0.5)) << *Widget->GetComponentLocation().ToString();
	// Facing back along -X is a yaw of 180. NormalizeAxis turns an exact -180, the same direction,
	// into 180 before the comparison.
	EXPECT_NEAR(FRotator::NormalizeAxis(Widget->GetComponentRotation().Yaw), 180.0, 0.5);

	struct FCase
	{
		double HeadYaw;
		double ComponentYaw;
	};
	// Within 30 degrees the component stays; past them it takes the head's yaw.
	for (const FCase Case : {FCase{25.0, 0.0}, FCase{45.0, 45.0}, FCase{20.0, 45.0}, FCase{-10.0, -10.0}})
	{
		// The cases build on each other, so their order matters. From 0, a head at 25 is within
		// the threshold and the component stays; 45 is past it and is taken over. A head at 20 is
		// then only 25 away from 45, so 45 stays, while -10 is 55 away and is taken over.
		SCOPED_TRACE(*FString::Printf(TEXT("head yaw %.0f"), Case.HeadYaw));
		MoveCamera(FVector(0.0, 0.0, 0.0), FRotator(0.0, Case.HeadYaw, 0.0));
		World->AdvanceSeconds(2.0);
		EXPECT_NEAR(Following->GetComponentRotation().Yaw, Case.ComponentYaw, 0.01);
		// The widget follows the component's yaw and not the head's: with the head at 20 and the
		// component at 45 it is expected near (70.7, 70.7, 0).
		const FVector Expected = FRotator(0.0, Case.ComponentYaw, 0.0).Vector() * 100.0;
		EXPECT_TRUE(Widget->GetComponentLocation().Equals(Expected, 0.5)) << *Widget->GetComponentLocation().ToString();
	}
}

// ---- Interaction widget ----

using FVRInteractionWidgetTest = FVRHandsTest;

TEST_F(FVRInteractionWidgetTest, AWidgetOpensBelowAndInFrontOfTheCameraFacingItWithItsCollision)
{
	UVRInteractionWidgetComponent* Interaction = Player->Interaction;
	Interaction->OnVRInteractionWidgetShow.AddDynamic(Listener, &UVRHandsTestListener::OnShow);
	// The tick belongs to the check of the player's distance, so it is off until a widget is open.
	EXPECT_FALSE(Interaction->IsComponentTickEnabled());
	struct FCase
	{
		bool bCollision;
		ECollisionEnabled::Type Expected;
	};
	for (const FCase Case : {FCase{true, ECollisionEnabled::QueryOnly}, FCase{false, ECollisionEnabled::NoCollision}})
	{
		SCOPED_TRACE(Case.bCollision ? "with collision" : "without collision");
		Listener->Log.Reset();
		// Looking along +Y and a little down: only the yaw places the widget.
		MoveCamera(FVector(10.0, 20.0, 170.0), FRotator(-30.0, 90.0, 0.0));
		UUserWidget* Menu = MakeWidget();
		Interaction->ShowVRWidget(Menu, FVector2D(800.0, 600.0), FVector(0.1, 0.2, 0.3), Case.bCollision);
		UWidgetComponent* Widget = Interaction->VRWidgetComponent;
		ASSERT_NE(Widget, nullptr);
		EXPECT_EQ(Widget->GetFName(), FName(TEXT("VRWidgetComponent")));
		EXPECT_EQ(Widget->GetOwner(), Player);
		EXPECT_TRUE(Widget->IsRegistered());
		EXPECT_EQ(Widget->GetUserWidgetObject(), Menu);
		EXPECT_EQ(Widget->GetDrawSize(), FVector2D(800.0, 600.0));
		EXPECT_TRUE(Widget->GetComponentScale().Equals(FVector(0.1, 0.2, 0.3)));
		// From the camera at (10, 20, 170) this is 70 units along +Y and 20 down. Had the pitch of
		// -30 counted, the widget would be nearer and lower.
		EXPECT_TRUE(Widget->GetComponentLocation().Equals(FVector(10.0, 90.0, 150.0), 0.01)) << *Widget->GetComponentLocation().ToString();
		// The camera looks along yaw 90, so the widget turns to -90 to face it, and stays upright
		// although the camera looks down.
		EXPECT_NEAR(Widget->GetComponentRotation().Yaw, -90.0, 0.01);
		EXPECT_NEAR(Widget->GetComponentRotation().Pitch, 0.0, 0.01);
		EXPECT_EQ(Widget->GetCollisionEnabled(), Case.Expected);
		if (Case.bCollision)
		{
			// Of the channels checked only this one is blocked, so the open widget does not get in
			// the way of visibility traces or pawns.
			EXPECT_EQ(Widget->GetCollisionResponseToChannel(ECC_GameTraceChannel18), ECR_Block);
			EXPECT_EQ(Widget->GetCollisionResponseToChannel(ECC_Visibility), ECR_Ignore);
			EXPECT_EQ(Widget->GetCollisionResponseToChannel(ECC_Pawn), ECR_Ignore);
		}
		EXPECT_TRUE(Interaction->IsComponentTickEnabled());
		EXPECT_EQ(Listener->Log, TArray<FString>{TEXT("Show")});

		// A second widget while one is open is refused.
		Interaction->ShowVRWidget(MakeWidget(), FVector2D(10.0, 10.0), FVector(1.0), false);
		// Component, menu and log are all unchanged, so the refusal happens before anything is
		// replaced or announced.
		EXPECT_EQ(Interaction->VRWidgetComponent, Widget);
		EXPECT_EQ(Widget->GetUserWidgetObject(), Menu);
		EXPECT_EQ(Listener->Log.Num(), 1);

		Interaction->SetWidgetGeometry(EWidgetGeometryMode::Cylinder, 90.0f);
		EXPECT_EQ(Widget->GetGeometryMode(), EWidgetGeometryMode::Cylinder);
		EXPECT_EQ(Widget->GetCylinderArcAngle(), 90.0f);

		// Also needed by the loop: a widget left open would make the next case's ShowVRWidget a
		// refused call.
		Interaction->HideVRWidget(true);
		EXPECT_EQ(Interaction->VRWidgetComponent, nullptr);
		// Widget still points to the old component, whose memory stays until garbage collection
		// runs, so its state can be read right after the hide. Either sign of removal is enough.
		EXPECT_TRUE(Widget->IsBeingDestroyed() || !Widget->IsRegistered());
	}
}

TEST_F(FVRInteractionWidgetTest, TheWidgetClosesItselfOnceTheCameraLeavesUnlessItWasMovedByHand)
{
	UVRInteractionWidgetComponent* Interaction = Player->Interaction;
	Interaction->OnVRInteractionWidgetShow.AddDynamic(Listener, &UVRHandsTestListener::OnShow);
	Interaction->OnVRInteractionWidgetHide.AddDynamic(Listener, &UVRHandsTestListener::OnHide);
	MoveCamera(FVector::ZeroVector);

	// The widget opens about 73 units away; 25 more along the view keeps it within 100.
	UUserWidget* Menu = MakeWidget();
	// The menu is given a parent first, so that its removal on closing can be seen.
	Menu->AddToViewport();
	Interaction->ShowVRWidget(Menu, FVector2D(500.0, 500.0), FVector(1.0), false);
	// The widget is at (70, 0, -20). From x = -25 it is 95 along X and 20 down, about 97 units
	// away and still in reach.
	MoveCamera(FVector(-25.0, 0.0, 0.0));
	EXPECT_NE(Interaction->VRWidgetComponent, nullptr);
	// Now 105 along X and 20 down make about 107 units, past the limit of 100, and the tick closes
	// the widget.
	MoveCamera(FVector(-35.0, 0.0, 0.0));
	EXPECT_EQ(Interaction->VRWidgetComponent, nullptr);
	EXPECT_FALSE(Menu->IsInViewport()) << "closing by distance takes the menu off its parent";
	EXPECT_FALSE(Interaction->IsComponentTickEnabled());
	const TArray<FString> Closed = {TEXT("Show"), TEXT("Hide")};
	EXPECT_EQ(Listener->Log, Closed);

	// Moved by hand, the widget stays wherever the player goes.
	Listener->Log.Reset();
	MoveCamera(FVector::ZeroVector);
	Interaction->ShowVRWidget(MakeWidget(), FVector2D(500.0, 500.0), FVector(1.0), false);
	// Placing the widget by hand turns the closing by distance off for as long as this widget is
	// open.
	Interaction->ChangeWidgetLocation(FVector(50.0, 0.0, 0.0));
	MoveCamera(FVector(-500.0, 0.0, 0.0));
	EXPECT_NE(Interaction->VRWidgetComponent, nullptr);
	// The player is 550 units away by now, and the widget has neither closed nor followed.
	EXPECT_TRUE(Interaction->VRWidgetComponent->GetComponentLocation().Equals(FVector(50.0, 0.0, 0.0)));
	// With no closing by distance this call has to do it; it also sends the first "Hide" in the
	// log compared at the end.
	Interaction->HideVRWidget(false);

	// The next widget is not moved: it closes by distance again.
	MoveCamera(FVector::ZeroVector);
	Interaction->ShowVRWidget(MakeWidget(), FVector2D(500.0, 500.0), FVector(1.0), false);
	MoveCamera(FVector(-500.0, 0.0, 0.0));
	EXPECT_EQ(Interaction->VRWidgetComponent, nullptr);
	// The first pair belongs to the widget moved by hand and closed by the explicit call, the
	// second to the one closed by distance.
	const TArray<FString> Twice = {TEXT("Show"), TEXT("Hide"), TEXT("Show"), TEXT("Hide")};
	EXPECT_EQ(Listener->Log, Twice);
}

TEST_F(FVRInteractionWidgetTest, HidingRemovesTheMenuFromItsParentOnlyWhenAsked)
{
	UVRInteractionWidgetComponent* Interaction = Player->Interaction;
	for (const bool bRemove : {true, false})
	{
		SCOPED_TRACE(bRemove ? "remove" : "keep");
		UUserWidget* Menu = MakeWidget();
		Menu->AddToViewport();
		Interaction->ShowVRWidget(Menu, FVector2D(500.0, 500.0), FVector(1.0), false);
		// Moving or turning a widget needs one with a menu in it.
		Interaction->ChangeWidgetRotation(FRotator(0.0, 33.0, 0.0));
		EXPECT_NEAR(Interaction->VRWidgetComponent->GetComponentRotation().Yaw, 33.0, 0.01);
		Interaction->HideVRWidget(bRemove);
		EXPECT_EQ(Interaction->VRWidgetComponent, nullptr);
		// The menu was in the viewport before, so it must still be there exactly when removal was
		// not asked for.
		EXPECT_EQ(Menu->IsInViewport(), !bRemove);
		// Takes the menu off the viewport in the "keep" case; in the other case it has no parent
		// left.
		Menu->RemoveFromParent();
	}
}

TEST_F(FVRInteractionWidgetTest, EveryOpenedWidgetGetsTheWidgetMaterial)
{
	UVRInteractionWidgetComponent* Interaction = Player->Interaction;
	// A soft reference names the material by path only, so opening the widget has to resolve it.
	Interaction->WidgetMaterialInstance = TSoftObjectPtr<UMaterialInstance>(FSoftObjectPath(TEXT("/Test/Materials/MI_Rough.MI_Rough")));
	// Hiding drops the widget component and the next opening makes another, so the second round
	// shows that the material is set each time and not only once.
	for (int32 Opened = 1; Opened <= 2; ++Opened)
	{
		SCOPED_TRACE(Opened);
		Interaction->ShowVRWidget(MakeWidget(), FVector2D(500.0, 500.0), FVector(1.0), false);
		ASSERT_NE(Interaction->VRWidgetComponent, nullptr);
		UMaterialInterface* Material = Interaction->VRWidgetComponent->GetMaterial(0);
		ASSERT_NE(Material, nullptr);
		EXPECT_EQ(Material->GetPathName(), TEXT("/Test/Materials/MI_Rough.MI_Rough"));
		Interaction->HideVRWidget(true);
	}
}

// ---- Loading screen ----

TEST_F(FVRHandsTest, TheLoadingScreenPictureIsDrawnAtTheAskedSize)
{
	struct FCase
	{
		FVector2D DrawSize;
		bool bWidget;
		bool bTexture;
	};
	// A picture needs both a widget and a size: without a widget, or at size 0 by 0, the answer is
	// nullptr and not an empty texture.
	const FCase Cases[] = {
		{FVector2D(640.0, 360.0), true, true},
		{FVector2D(1920.0, 1080.0), true, true},
		{FVector2D(640.0, 360.0), false, false},
		{FVector2D(0.0, 0.0), true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%s widget %d"), *Case.DrawSize.ToString(), Case.bWidget));
		UTexture* Texture = Player->LoadingScreen->GetTextureFromWidget(Case.bWidget ? MakeWidget() : nullptr, Case.DrawSize);
		EXPECT_EQ(Texture != nullptr, Case.bTexture);
		// The cast fails for nullptr and also for a texture of another class. The else branch then
		// accepts only nullptr, so a wrong kind of texture cannot pass unseen.
		if (UTextureRenderTarget2D* Target = Cast<UTextureRenderTarget2D>(Texture))
		{
			EXPECT_EQ(Target->SizeX, int32(Case.DrawSize.X));
			EXPECT_EQ(Target->SizeY, int32(Case.DrawSize.Y));
			EXPECT_TRUE(Target->HasResource());
			EXPECT_EQ(Target->RenderTargetFormat, RTF_RGBA8_SRGB) << "gamma-corrected";
		}
		else
		{
			EXPECT_EQ(Texture, nullptr);
		}
	}
}

// ---- Photo camera ----

TEST_F(FVRHandsTest, ReleasingThePhotoCameraTriggerTakesTheShot)
{
	// The class needs its own name, since LoggingClass would hand back the hand class for the name
	// used there.
	UClass* CameraClass = LoggingClass(AVRDetectiveCamera::StaticClass(), TEXT("VRHandsTestPhotoCamera_C"), {TEXT("OnCameraCutTaken")});
	AVRDetectiveCamera* PhotoCamera = World->Spawn<AVRDetectiveCamera>(CameraClass);
	ASSERT_NE(PhotoCamera, nullptr);
	PhotoCamera->StartShooting();
	// Pressing the trigger must not take a picture; the event may come only with the release
	// below.
	EXPECT_TRUE(EventLog().IsEmpty());
	PhotoCamera->StopShooting();
	EXPECT_FALSE(PhotoCamera->IsShooting());
	EXPECT_EQ(EventLog(), TArray<FString>{TEXT("OnCameraCutTaken")});
}

// ---- The VR fixture map ----

TEST(FVRHandsMapTest, TheMapsVRPlayerCarriesItsSettingsAndGetsItsHands)
{
	// This test does not use the fixture, so it mounts the content itself, and has to do so before
	// the world loads a map from it.
	MountTestFixtureContent();
	FTestWorld World(FTestWorldOptions::WithoutPlayer(TEXT("/Test/VR/MAP_VRHands")));
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AVRHandsTestPlayer* Player = nullptr;
	// Ends with the last player of that class found, or with nullptr if the map has none, which
	// the assertion below reports.
	for (TActorIterator<AVRHandsTestPlayer> It(World.GetWorld()); It; ++It)
	{
		Player = *It;
	}
	ASSERT_NE(Player, nullptr);
	UVRHandsManagerComponent* Manager = Player->Hands;
	EXPECT_EQ(Manager->VRCurrentHeight, 175.0f);
	EXPECT_EQ(Manager->WeaponDamageMultiplier, 1.5f);
	EXPECT_EQ(Manager->GrenadeDamageMultiplier, 2.0f);
	EXPECT_EQ(Manager->DefaultControllerHandSide, EControllerHand::Right);
	ASSERT_NE(Player->Following->FollowingWidgetComponent, nullptr);
	// The widget in the fixture's world has a scale of 0.2, so 0.5 can only come from the map's
	// own setting, applied when the widget was made.
	EXPECT_TRUE(Player->Following->FollowingWidgetComponent->GetComponentScale().Equals(FVector(0.5)));

	// No HandsClass is set here: it has to come with the map's player, or nothing would be
	// registered.
	Manager->SpawnHands(Player->VROrigin);
	ASSERT_TRUE(Manager->AreHandsRegistered());
	for (AVRMotionController* Hand : {Manager->LeftMotionController.Get(), Manager->RightMotionController.Get()})
	{
		ASSERT_NE(Hand, nullptr);
		EXPECT_TRUE(Hand->GetActorLocation().Equals(FVector(200.0, 0.0, 90.0)));
	}
}
