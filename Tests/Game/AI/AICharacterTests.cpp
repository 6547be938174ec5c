// The AI pawn itself: what it is made of, where its grenades start and fly, its root-motion
// settings, where it looks from and is aimed at with and without a main look-at, its weapons
// holstered and drawn, possession, the radial-damage notification, the camera a player gets when
// driving it, and the battle music it starts and stops for the player.

#include "AIPawnFixture.h"

#include "AI/AIGrenadeThrowControlComponent.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/Perception/AICloseSourceInterface.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Engine/DamageEvents.h"
#include "HUD/CursorColorInfluencer.h"
#include "Perception/AISightTargetInterface.h"
#include "Player/DetectiveMode/DetectiveModeInterface.h"
#include "Player/FPPCharacter.h"
#include "Player/PlayerControlComponent.h"
#include "TestAnimationAssets.h"

namespace
{
// The mesh offset and the point are added without applying the pawn's rotation, so this is right
// only while the pawn is unrotated.
FVector Expected(const AActor* Pawn, const FVector& MeshSpace)
{
	return Pawn->GetActorLocation() + AIPawnTestBody::MeshOffset + MeshSpace;
}
}

TEST_F(FAIPawnTest, ThePawnIsMadeOfTheAIParts)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	EXPECT_TRUE(Pawn->GetMesh()->IsA<UMySkeletalMeshComponent>());
	EXPECT_TRUE(Pawn->GetCharacterMovement()->IsA<UAIMovementComponent>());
	// The name is checked along with the class and the owner, so renaming one of these components
	// fails the test.
	struct FPart
	{
		const UActorComponent* Component;
		const TCHAR* Name;
		UClass* Class;
	};
	const FPart Parts[] = {
		{Pawn->AIComponent, TEXT("AIComponent"), UAIComponent::StaticClass()},
		{Pawn->SmoothMovementComponent, TEXT("SmoothMovementComponent"), USmoothMovementComponent::StaticClass()},
		{Pawn->FightAreaUserComponent, TEXT("FightAreaUserComponent"), UFightAreaUserComponent::StaticClass()},
	};
	for (const FPart& Part : Parts)
	{
		// An assert rather than an expect, because the lines after it dereference the component.
		ASSERT_NE(Part.Component, nullptr) << Part.Name;
		EXPECT_EQ(Part.Component->GetFName(), FName(Part.Name));
		EXPECT_TRUE(Part.Component->IsA(Part.Class)) << Part.Name;
		EXPECT_EQ(Part.Component->GetOwner(), Pawn) << Part.Name;
	}
	EXPECT_NE(Cast<IDetectiveModeInterface>(Pawn), nullptr);
	EXPECT_NE(Cast<IAISightTargetInterface>(Pawn), nullptr);
	EXPECT_NE(Cast<IAICloseSourceInterface>(Pawn), nullptr);
	EXPECT_NE(Cast<ICursorColorInfluencer>(Pawn), nullptr);
	EXPECT_EQ(Pawn->GetPlayerControlComponent(), nullptr) << "made only when a player drives it";
	EXPECT_EQ(Pawn->GetPlayerDriveCamera(), nullptr);
	EXPECT_EQ(Pawn->GetAiHealthComponent(), nullptr) << "the base gives none";
	EXPECT_EQ(Pawn->GetMainLookAtComponent(), Pawn->LookAt.Get());
	// These are the same values the root-motion test expects for the modes other than
	// RootMotionFromEverything.
	EXPECT_FLOAT_EQ(Pawn->GetCharacterMovement()->MaxSimulationTimeStep, 0.5f);
	EXPECT_EQ(Pawn->GetCharacterMovement()->MaxSimulationIterations, 2);
	// The arrays are compared in order, so Weapons has to come before SecondWeapons.
	EXPECT_EQ(Pawn->GetWeaponComponents(), (TArray<UWeaponComponent*>{Pawn->Weapons, Pawn->SecondWeapons}));
}

TEST_F(FAIPawnTest, AGrenadeStartsInTheHandAndFliesAtTheLocationGivenElseTheTarget)
{
	AAIPawnTestCharacter* Thrower = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Thrower, nullptr);
	World->Step();
	const FVector Hand = Thrower->GetMesh()->GetSocketLocation(TEXT("hand_r"));
	EXPECT_TRUE(Hand.Equals(Expected(Thrower, AIPawnTestBody::Hand), 1e-3)) << *Hand.ToString();
	// Asks the thrower for its start parameters, returns the start and passes the rotation and
	// speed back through the references. Each call is one throw as far as the pawn is concerned,
	// so it uses up a location that was set.
	const auto Throw = [Thrower](FRotator& Rotation, int32& Speed)
	{
		FVector Start;
		// Begins as (1, 1, 1), so a zero afterwards can only have been written by the call.
		FVector Velocity(1.0);
		Thrower->GetThrowStartParameters(Start, Rotation, Velocity, Speed);
		EXPECT_TRUE(Velocity.IsZero()) << "nothing inherited";
		return Start;
	};
	// The expected aim is the straight line from the hand to the target, raised by 10 degrees and
	// without roll. Hand is captured by value in the unrotated pose, so this holds only while the
	// thrower stands where it was spawned and faces that way.
	const auto AimedAt = [Hand](const FVector& Target)
	{
		const FRotator Aim = (Target - Hand).Rotation();
		return FRotator(Aim.Pitch + 10.0, Aim.Yaw, 0.0);
	};
	FRotator Rotation;
	// A speed of -1 cannot be mistaken for the 0 that the call is expected to write.
	int32 Speed = -1;

	// Neither a location nor a target: along the body, 12 degrees up.
	Thrower->SetActorRotation(FRotator(0.0, 30.0, 0.0));
	// The hand moved with the body, so it is read again instead of using Hand or Expected, which
	// are both for the unrotated pawn.
	const FVector TurnedHand = Thrower->GetMesh()->GetSocketLocation(TEXT("hand_r"));
	EXPECT_TRUE(Throw(Rotation, Speed).Equals(TurnedHand, 1e-3));
	EXPECT_TRUE(Rotation.Equals(FRotator(12.0, 30.0, 0.0), 1e-3)) << *Rotation.ToString();
	EXPECT_EQ(Speed, 0);
	// Turned back, because the checks from here on compare with Hand and AimedAt again.
	Thrower->SetActorRotation(FRotator::ZeroRotator);

	// A location given is used once.
	const FVector Spot(1000.0, 500.0, 0.0);
	Thrower->SetThrowGrenadeLocation(Spot);
	EXPECT_TRUE(Throw(Rotation, Speed).Equals(Hand, 1e-3));
	EXPECT_TRUE(Rotation.Equals(AimedAt(Spot), 1e-3)) << *Rotation.ToString();
	EXPECT_EQ(Speed, 0);
	// The stored location goes back to zero, the value that stands for "none", so the next throw
	// falls through to the target.
	EXPECT_TRUE(Thrower->ThrowGrenadeLocation.IsZero()) << "consumed";

	// Then the current target, and again on the next throw.
	AAIPawnTestCharacter* Target = SpawnAI(EAITeamIdByType::FRIENDLY_AI, FVector(800.0, -400.0, 100.0));
	ASSERT_NE(Target, nullptr);
	ABaseAIController* Controller = Thrower->GetBaseAiController();
	ASSERT_NE(Controller, nullptr);
	Controller->AITargetsComponent->SetNewTarget(Target, true, false, true, false);
	// Thrown twice because a target, unlike a location, is not used up: both throws must aim at
	// it.
	for (int32 Repeat = 0; Repeat < 2; ++Repeat)
	{
		Throw(Rotation, Speed);
		EXPECT_TRUE(Rotation.Equals(AimedAt(Target->GetActorLocation()), 1e-3)) << *Rotation.ToString();
	}

	// The world's origin cannot be asked for: it means "no location".
	Thrower->SetThrowGrenadeLocation(FVector::ZeroVector);
	// With zero stored the thrower behaves as if nothing had been set and aims at its current
	// target, not at the origin.
	Throw(Rotation, Speed);
	EXPECT_TRUE(Rotation.Equals(AimedAt(Target->GetActorLocation()), 1e-3));
}

TEST_F(FAIPawnTest, ThrowingGoesThroughTheControllersGrenadeControl)
{
	AAIPawnTestCharacter* Thrower = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Thrower, nullptr);
	AAIPawnTestController* Controller = Cast<AAIPawnTestController>(Thrower->GetController());
	ASSERT_NE(Controller, nullptr);
	UWeaponComponent* Weapons = Thrower->Weapons;
	// The listener counts the broadcasts, which shows that the throw went through the controller's
	// component and not just the weapon holder.
	Controller->GrenadeThrowControl->OnAIGrenadeThrown.AddDynamic(Listener, &UAIPawnTestListener::OnGrenadeThrown);

	// A weapon holder that cannot throw: nothing happens.
	Thrower->ThrowGrenade();
	EXPECT_FALSE(Weapons->IsThrowingGrenade());
	// A refused throw must not start the cooldown, or the next permitted throw would be held back
	// for nothing.
	EXPECT_FALSE(Controller->GrenadeThrowControl->IsLocalCooldownActive());

	// The refusal above came from this flag being off; the flag and the montage are both set
	// before trying again.
	Weapons->bCanThrowGrenades = true;
	Weapons->GrenadeThrowAnim = MakeTestMontage(1.f);
	Thrower->ThrowGrenade();
	EXPECT_EQ(Listener->GrenadesThrown, 1);
	EXPECT_TRUE(Weapons->IsThrowingGrenade());
	// The cooldown lasts between 7 and 14 seconds.
	EXPECT_TRUE(Controller->GrenadeThrowControl->IsLocalCooldownActive());
	// 6.9 seconds lies just below the shortest cooldown, so it must still be running whatever
	// length was chosen.
	World->AdvanceSeconds(6.9);
	EXPECT_TRUE(Controller->GrenadeThrowControl->IsLocalCooldownActive());
	// 6.9 + 7.2 = 14.1 seconds in total, just past the longest cooldown.
	World->AdvanceSeconds(7.2);
	EXPECT_FALSE(Controller->GrenadeThrowControl->IsLocalCooldownActive());

	// Without a controller there is nobody to ask.
	AAIPawnTestCharacter* Loose = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(900.0, 0.0, 100.0), nullptr);
	ASSERT_NE(Loose, nullptr);
	// Set up exactly like the thrower that succeeded, so the missing controller is what stops this
	// throw.
	Loose->Weapons->bCanThrowGrenades = true;
	Loose->Weapons->GrenadeThrowAnim = Weapons->GrenadeThrowAnim;
	Loose->ThrowGrenade();
	EXPECT_FALSE(Loose->Weapons->IsThrowingGrenade());
}

TEST_F(FAIPawnTest, RootMotionFromEverythingUpdatesEveryFrameWithFinerSteps)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	struct FCase
	{
		ERootMotionMode::Type Mode;
		int32 NonRenderedUpdateRate;
		float MaxTimeStep;
		int32 MaxIterations;
	};
	// Only RootMotionFromEverything gives the finer settings: update rate 1, steps of 0.4 and one
	// iteration. The other modes give 10, 0.5 and 2. It appears twice, with another mode between,
	// to show that the settings switch both ways and do not stick.
	const FCase Cases[] = {
		{ERootMotionMode::RootMotionFromEverything, 1, 0.4f, 1},
		{ERootMotionMode::NoRootMotionExtraction, 10, 0.5f, 2},
		{ERootMotionMode::RootMotionFromEverything, 1, 0.4f, 1},
		{ERootMotionMode::IgnoreRootMotion, 10, 0.5f, 2},
		{ERootMotionMode::RootMotionFromMontagesOnly, 10, 0.5f, 2},
	};
	// Held across the loop, since changing the mode does not replace the instance; each mode is
	// read back from it.
	UAnimInstance* Anim = Pawn->GetMesh()->GetAnimInstance();
	ASSERT_NE(Anim, nullptr);
	for (const FCase& Case : Cases)
	{
		Pawn->SetRootMotionMode(Case.Mode);
		EXPECT_EQ(Anim->GetRootMotionMode(), Case.Mode);
		ASSERT_NE(Pawn->GetMesh()->AnimUpdateRateParams, nullptr);
		EXPECT_EQ(Pawn->GetMesh()->AnimUpdateRateParams->BaseNonRenderedUpdateRate, Case.NonRenderedUpdateRate) << int32(Case.Mode);
		EXPECT_FLOAT_EQ(Pawn->GetCharacterMovement()->MaxSimulationTimeStep, Case.MaxTimeStep) << int32(Case.Mode);
		EXPECT_EQ(Pawn->GetCharacterMovement()->MaxSimulationIterations, Case.MaxIterations) << int32(Case.Mode);
	}

	// A mesh without an anim instance is left alone.
	Pawn->GetMesh()->SetAnimInstanceClass(nullptr);
	Pawn->SetRootMotionMode(ERootMotionMode::RootMotionFromEverything);
	// The last case left the step at 0.5. Had the call taken effect without an anim instance, it
	// would now be 0.4.
	EXPECT_FLOAT_EQ(Pawn->GetCharacterMovement()->MaxSimulationTimeStep, 0.5f);
}

TEST_F(FAIPawnTest, TheMainLookAtGivesTheViewAndWhereOthersAim)
{
	AAIPawnTestCharacter* Watcher = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	AAIPawnTestPlainCharacter* Plain = SpawnAI<AAIPawnTestPlainCharacter>(EAITeamIdByType::ENEMY_AI, FVector(0.0, 600.0, 100.0));
	ASSERT_TRUE(Watcher && Plain);
	World->Step();

	// With a main look-at: its eyes, its aim point and where it looks.
	EXPECT_TRUE(Watcher->GetPawnViewLocation().Equals(Expected(Watcher, AIPawnTestBody::Head), 1e-3)) << *Watcher->GetPawnViewLocation().ToString();
	// Others aim at the chest while the pawn itself looks from the head, so the two points must
	// not be swapped.
	EXPECT_TRUE(Watcher->GetTargetLocation().Equals(Expected(Watcher, AIPawnTestBody::Chest), 1e-3)) << *Watcher->GetTargetLocation().ToString();
	// Measured from the eyes with equal steps forward and up, so the pitch is exactly 45 degrees
	// and the yaw 0.
	const FVector Far = Watcher->GetPawnViewLocation() + FVector(3000.0, 0.0, 3000.0);
	AAIPawnTestBlock* Mark = World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(Far));
	Watcher->LookAt->LookAt(Mark);
	// The world is not stepped after LookAt, so the view rotation follows the new mark at once
	// instead of waiting for the head to turn.
	EXPECT_NEAR(Watcher->GetViewRotation().Pitch, 45.0, 1e-3);
	EXPECT_NEAR(Watcher->GetViewRotation().Yaw, 0.0, 1e-3);

	// Without one: the engine's eye height and the controller's rotation.
	EXPECT_EQ(Plain->GetMainLookAtComponent(), nullptr);
	const FVector EyeHeight(0.0, 0.0, Plain->BaseEyeHeight);
	EXPECT_TRUE(Plain->GetPawnViewLocation().Equals(Plain->GetActorLocation() + EyeHeight, 1e-3));
	// Without a main look-at, the point others aim at is the same eye point the pawn looks from.
	EXPECT_TRUE(Plain->GetTargetLocation().Equals(Plain->GetActorLocation() + EyeHeight, 1e-3));
	// Yaw 77 differs from the body's facing, so the view must come from the controller and not
	// from the actor.
	Plain->GetController()->SetControlRotation(FRotator(0.0, 77.0, 0.0));
	EXPECT_TRUE(Plain->GetViewRotation().Equals(FRotator(0.0, 77.0, 0.0), 1e-3));

	// The aim offset holds the body while the main look-at turns in place or root motion plays.
	EXPECT_FALSE(Watcher->ShouldUseAimOffset());
	Watcher->LookAt->bDuringRotInPlaceAnim = true;
	EXPECT_TRUE(Watcher->ShouldUseAimOffset());
	// The plain pawn does have a look-at component but does not report it as its main one, so the
	// same flag has no effect here.
	Plain->LookAt->bDuringRotInPlaceAnim = true;
	EXPECT_FALSE(Plain->ShouldUseAimOffset()) << "only the main look-at counts";
}

TEST_F(FAIPawnTest, EveryWeaponHolderHolstersAndDraws)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	// Makes sure there is a weapon in hand to put away; otherwise the holstered state would prove
	// little.
	ASSERT_NE(Pawn->Weapons->GetCurrentWeapon(), nullptr);
	// One call on the pawn has to reach both holders, and so does the one that draws again.
	Pawn->UnequipWeapon();
	EXPECT_TRUE(Pawn->Weapons->IsNoWeaponModeEnabled());
	EXPECT_TRUE(Pawn->SecondWeapons->IsNoWeaponModeEnabled());
	Pawn->EquipWeapon();
	EXPECT_FALSE(Pawn->Weapons->IsNoWeaponModeEnabled());
	EXPECT_FALSE(Pawn->SecondWeapons->IsNoWeaponModeEnabled());
}

TEST_F(FAIPawnTest, RadialDamageIsToldBeforeTheEngineHandlesIt)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	Pawn->OnRadialDamageRecieved.AddDynamic(Listener, &UAIPawnTestListener::OnRadial);
	Pawn->OnTakeAnyDamage.AddDynamic(Listener, &UAIPawnTestListener::OnAnyDamage);
	FRadialDamageEvent Blast;
	// The blast is 100 units from the impact point set below, right at the inner radius of 100 and
	// well within the outer 300, so the pawn does take damage.
	Blast.Origin = Pawn->GetActorLocation() + FVector(100.0, 0.0, 0.0);
	Blast.Params = FRadialDamageParams(50.f, 10.f, 100.f, 300.f, 1.f);
	FHitResult Hit;
	Hit.ImpactPoint = Pawn->GetActorLocation();
	Hit.Component = Pawn->GetCapsuleComponent();
	// The engine works out radial falloff from the distance between the origin and these component
	// hits, so the event needs at least one.
	Blast.ComponentHits.Add(Hit);
	const float Taken = Pawn->TakeDamage(50.f, Blast, nullptr, nullptr);
	EXPECT_GT(Taken, 0.f);
	EXPECT_EQ(Listener->RadialOrigins, TArray<FVector>{Blast.Origin});
	// "radial" in front of "any" shows that the pawn broadcasts its own event before passing the
	// damage on to the engine, which raises OnTakeAnyDamage.
	EXPECT_EQ(Listener->DamageOrder, (TArray<FString>{TEXT("radial"), TEXT("any")}));

	// Point damage is no radial event.
	Pawn->TakeDamage(5.f, FPointDamageEvent(5.f, Hit, FVector::ForwardVector, nullptr), nullptr, nullptr);
	// Still the one entry from the blast; the point damage added none.
	EXPECT_EQ(Listener->RadialOrigins.Num(), 1);
}

TEST_F(FAIPawnTest, APlayerDrivingThePawnGetsACameraBehindItAndTheDebugControls)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(1000.0, 0.0, 100.0), nullptr);
	ASSERT_NE(Pawn, nullptr);
	// Turned by 90 degrees so that the camera's expected place depends on the pawn's own axes and
	// not just the world's.
	Pawn->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	APlayerController* Player = World->GetPlayerController();
	Player->Possess(Pawn);
	World->Step();

	UCameraComponent* Camera = Pawn->GetPlayerDriveCamera();
	ASSERT_NE(Camera, nullptr);
	ASSERT_NE(Pawn->GetPlayerControlComponent(), nullptr);
	EXPECT_EQ(Pawn->GetPlayerControlComponent()->GetFName(), FName(TEXT("PlayerControlComponent")));
	EXPECT_EQ(Camera->GetFName(), FName(TEXT("CameraComponent")));
	EXPECT_TRUE(Pawn->GetPlayerControlComponent()->IsRegistered());
	EXPECT_EQ(Camera->GetAttachParent(), Pawn->GetMesh());

	FVector Origin;
	FVector Extent;
	// Only colliding components are counted and child actors are left out. The extents are half
	// sizes.
	Pawn->GetActorBounds(true, Origin, Extent, false);
	const double Radius = FVector2D(Extent.X, Extent.Z).Size();
	// Diagonally up and back from the root. At yaw 90 forward is (0, 1, 0) and up is (0, 0, 1), so
	// this is (0, -1, 1) scaled to length one.
	const FVector Back = (Pawn->GetRootComponent()->GetUpVector() - Pawn->GetRootComponent()->GetForwardVector()).GetSafeNormal();
	// The distance is twice the radius taken from the X and Z half extents; with half extents of
	// 30 and 40 the radius would be 50 and the camera 100 away.
	EXPECT_TRUE(Camera->GetRelativeLocation().Equals(Back * 2.0 * Radius, 1e-2)) << *Camera->GetRelativeLocation().ToString();
	// Taken from the world positions, so it checks the camera's final aim at the pawn whatever the
	// mesh's own offset and rotation are.
	const FVector Towards = (Pawn->GetActorLocation() - Camera->GetComponentLocation()).GetSafeNormal();
	EXPECT_TRUE(Camera->GetForwardVector().Equals(Towards, 1e-3)) << *Camera->GetForwardVector().ToString();

	ASSERT_NE(Pawn->InputComponent, nullptr);
	TArray<FName> Actions;
	// The names are gathered first so that the order of the bindings does not matter, nor do
	// further ones.
	for (int32 Index = 0; Index < Pawn->InputComponent->GetNumActionBindings(); ++Index)
	{
		Actions.Add(Pawn->InputComponent->GetActionBinding(Index).GetActionName());
	}
	EXPECT_TRUE(Actions.Contains(FName(TEXT("DbgDetachCamera"))));
	EXPECT_TRUE(Actions.Contains(FName(TEXT("DbgCrouch"))));
	EXPECT_EQ(Pawn->GetBaseAiController(), nullptr) << "a player is not cached as its AI";

	// Driven again after the player left: the same camera and controls.
	Player->UnPossess();
	Player->Possess(Pawn);
	World->Step();
	// The same pointer proves that the second possession reused the camera instead of adding
	// another.
	EXPECT_EQ(Pawn->GetPlayerDriveCamera(), Camera);
	ASSERT_NE(Pawn->InputComponent, nullptr);
	// The actions must be bound after the second possession too, not just the first.
	EXPECT_GT(Pawn->InputComponent->GetNumActionBindings(), 0);
}

TEST_F(FAIPawnTest, BattleMusicFollowsAPawnOnThePlayersSide)
{
	AFPPCharacter* Player = Cast<AFPPCharacter>(GetPlayer());
	ASSERT_NE(Player, nullptr);
	// The listener notes each battle-state change the player broadcasts, so an empty list means
	// that nothing was announced.
	Player->OnBattleStateChanged.AddDynamic(Listener, &UAIPawnTestListener::OnBattle);
	AAIPawnTestCharacter* Ally = SpawnAI(EAITeamIdByType::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	AAIPawnTestCharacter* Enemy = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(900.0, 0.0, 100.0));
	ASSERT_TRUE(Ally && Enemy);
	struct FCase
	{
		const char* What;
		AAIPawnTestCharacter* Pawn;
		bool bOn;
		float DetectionLevel;
		// The broadcasts expected from this case alone: one value, or none at all.
		TArray<bool> Heard;
	};
	// The second and third cases differ only in the detection level, so 0.5 is what keeps the
	// music on. The enemy cases use level 0, at which the ally's stop is heard, so it is the
	// pawn's side that keeps them silent.
	const FCase Cases[] = {
		{"an ally starts it", Ally, true, 0.5f, {true}},
		{"an ally stops it when nobody sees the player", Ally, false, 0.f, {false}},
		{"an ally does not stop it while the player is seen", Ally, false, 0.5f, {}},
		{"an enemy never starts it", Enemy, true, 0.f, {}},
		{"an enemy never stops it", Enemy, false, 0.f, {}},
	};
	for (const FCase& Case : Cases)
	{
		// Emptied for each case, so broadcasts from earlier ones are not counted again.
		Listener->Battles.Reset();
		// Set before the call, because the decision to stop depends on the level at that moment.
		Player->VisualDetectionLevel = Case.DetectionLevel;
		Case.Pawn->HandleBattleMusic(Case.bOn);
		EXPECT_EQ(Listener->Battles, Case.Heard) << Case.What;
	}
}
