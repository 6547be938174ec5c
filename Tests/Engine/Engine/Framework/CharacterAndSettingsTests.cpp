// The character's components and its simple movement, the world settings' time and gravity, and
// the game instance's own timers, subsystems, players and kept objects.

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/TriggerBox.h"
#include "FrameworkTestWorld.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/ForceFeedbackEffect.h"
#include "GameFramework/WorldSettings.h"
#include "GenericPlatform/IPlatformInputDeviceMapper.h"
#include "TimerManager.h"
#include "UObject/GarbageCollection.h"

using FCharacterAndSettings = FFrameworkTest;

namespace CharacterAndSettingsTestsPrivate
{
// A walking capsule rests this far above its floor.
constexpr double FloorClearance = 88.0 + 2.15;

// A wide blocking slab with its top at TopZ, for a character to stand on.
void SpawnFloor(FTestWorld& World, double TopZ)
{
	// The box is centred on its actor and reaches 50 up and down, so the actor sits 50 below the
	// wanted top. A TopZ of 9.85 puts the centre at -40.15.
	ATriggerBox* Floor = World.Spawn<ATriggerBox>(ATriggerBox::StaticClass(), FTransform(FRotator::ZeroRotator, FVector(0.0, 0.0, TopZ - 50.0)));
	ASSERT_NE(Floor, nullptr);
	UBoxComponent* Box = Cast<UBoxComponent>(Floor->GetCollisionComponent());
	ASSERT_NE(Box, nullptr);
	Box->SetBoxExtent(FVector(10000.0, 10000.0, 50.0));
	// A trigger volume normally only overlaps; the blocking profile is what lets a character stand
	// on it.
	Box->SetCollisionProfileName(TEXT("BlockAll"));
}
}

// Everything is read from the class default object, so no world is needed. The null checks are
// fatal because the lines after them dereference the component.
TEST_F(FCharacterAndSettings, CharacterHasCapsuleMovementAndSkeletalMesh)
{
	const ACharacter* Defaults = GetDefault<ACharacter>();
	ASSERT_NE(Defaults->GetCapsuleComponent(), nullptr);
	EXPECT_EQ(Defaults->GetCapsuleComponent()->GetFName(), ACharacter::CapsuleComponentName);
	EXPECT_FLOAT_EQ(Defaults->GetCapsuleComponent()->GetUnscaledCapsuleRadius(), 34.f);
	EXPECT_FLOAT_EQ(Defaults->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 88.f);
	ASSERT_NE(Defaults->GetCharacterMovement(), nullptr);
	EXPECT_EQ(Defaults->GetCharacterMovement()->GetFName(), FName(TEXT("CharMoveComp")));
	const USkeletalMeshComponent* Mesh = Defaults->GetMesh();
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetFName(), ACharacter::MeshComponentName);
	EXPECT_EQ(Mesh->GetAttachParent(), Defaults->GetCapsuleComponent());
	EXPECT_EQ(Mesh->GetCollisionProfileName(), FName(TEXT("CharacterMesh")));
	// The capsule's own size, not the box around it.
	float Radius = 0.f;
	float HalfHeight = 0.f;
	Defaults->GetSimpleCollisionCylinder(Radius, HalfHeight);
	EXPECT_FLOAT_EQ(Radius, 34.f);
	EXPECT_FLOAT_EQ(HalfHeight, 88.f);

	const UCharacterMovementComponent* Movement = Defaults->GetCharacterMovement();
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 600.f);
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeedCrouched, 300.f);
	EXPECT_FLOAT_EQ(Movement->MaxAcceleration, 2048.f);
	EXPECT_FLOAT_EQ(Movement->BrakingDecelerationWalking, 2048.f);
	EXPECT_FLOAT_EQ(Movement->JumpZVelocity, 420.f);
	EXPECT_FLOAT_EQ(Movement->AirControl, 0.05f);
	EXPECT_FLOAT_EQ(Movement->GravityScale, 1.f);
}

TEST_F(FCharacterAndSettings, PossessedCharacterWalksAtMostMaxWalkSpeedAndBrakes)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	// The floor's top is at 100 - 90.15 = 9.85, so a character spawned at Z 100 already has its
	// resting clearance. It counts as on the ground before the first step, and its Z can be held
	// to 100 at the end of the walk.
	CharacterAndSettingsTestsPrivate::SpawnFloor(*World, 100.0 - CharacterAndSettingsTestsPrivate::FloorClearance);
	ACharacter* Character = World->Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(FRotator::ZeroRotator, FVector(0.0, 0.0, 100.0)));
	ASSERT_NE(Character, nullptr);
	PC->Possess(Character);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	ASSERT_NE(Movement, nullptr);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_EQ(PC->GetCharacter(), Character);

	// 2048 cm/s^2 reaches 600 cm/s in about 0.3 s.
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		// Movement input is used up by each frame's update, so it has to be added again before
		// every step; added once, the character would brake from the second frame on.
		Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
		World->Step(1);
	}
	EXPECT_NEAR(Movement->Velocity.X, 600.0, 1.0);
	EXPECT_NEAR(Movement->Velocity.Z, 0.0, 1e-6);
	// 60 frames are one second. Speeding up takes about 0.29 s and covers some 88 cm, and the
	// remaining 0.71 s at 600 cm/s adds about 424, roughly 512 in all. The bound of 400 leaves
	// room for frame stepping.
	EXPECT_GT(Character->GetActorLocation().X, 400.0);
	EXPECT_NEAR(Character->GetActorLocation().Z, 100.0, 1e-3);

	// Without input the character brakes to a stop.
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Movement->Velocity.IsNearlyZero(1e-3));
	// A velocity near zero is not enough: the position is held over five more frames to catch a
	// character that still creeps.
	const FVector Stopped = Character->GetActorLocation();
	World->Step(5);
	EXPECT_TRUE(Character->GetActorLocation().Equals(Stopped, 1e-3));
}

TEST_F(FCharacterAndSettings, JumpLaunchesIntoFallingWithGravity)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	// This character spawns at the origin, so the floor's top goes to -90.15 to have it start on
	// the ground, which CanJump depends on.
	CharacterAndSettingsTestsPrivate::SpawnFloor(*World, -CharacterAndSettingsTestsPrivate::FloorClearance);
	ACharacter* Character = World->Spawn<ACharacter>();
	ASSERT_NE(Character, nullptr);
	PC->Possess(Character);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	EXPECT_TRUE(Character->CanJump());

	// Jump only records the wish; the movement update in the next step turns it into the launch,
	// so nothing can be checked before that step.
	Character->Jump();
	World->Step(1);
	EXPECT_TRUE(Movement->IsFalling());
	// One frame of gravity after the jump speed.
	EXPECT_NEAR(Movement->Velocity.Z, 420.0 - 980.0 / 60.0, 0.5);
	EXPECT_GT(Character->GetActorLocation().Z, 0.0);
	// The ground is gone and the one jump is used, so a second is refused in the air.
	EXPECT_FALSE(Character->CanJump());

	// The two flags make the launch replace the horizontal and the vertical velocity instead of
	// adding to them. Like a jump it waits for the next step, and the tolerance of 1 allows for
	// that frame's slowing.
	Character->LaunchCharacter(FVector(100.0, 0.0, 0.0), true, true);
	World->Step(1);
	EXPECT_NEAR(Movement->Velocity.X, 100.0, 1.0);
}

TEST_F(FCharacterAndSettings, CrouchOnlyWhenTheMovementAllowsIt)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	CharacterAndSettingsTestsPrivate::SpawnFloor(*World, -CharacterAndSettingsTestsPrivate::FloorClearance);
	ACharacter* Character = World->Spawn<ACharacter>();
	PC->Possess(Character);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();

	// Crouching is refused at first because the movement's agent properties do not allow it by
	// default.
	Character->Crouch();
	World->Step(1);
	EXPECT_FALSE(Character->bIsCrouched);

	// The getter returns a reference, so this changes the component's own properties and not a
	// copy. The request is then made again, as the refused one is not relied on.
	Movement->GetNavAgentPropertiesRef().bCanCrouch = true;
	Character->Crouch();
	World->Step(1);
	EXPECT_TRUE(Character->bIsCrouched);
	EXPECT_FLOAT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), Movement->CrouchedHalfHeight);
	// The maximum speed follows the state: 300 is MaxWalkSpeedCrouched, where a standing character
	// would give 600.
	EXPECT_FLOAT_EQ(Movement->GetMaxSpeed(), 300.f);

	Character->UnCrouch();
	World->Step(1);
	EXPECT_FALSE(Character->bIsCrouched);
	// Standing up has to restore the capsule as well as the flag, back to the default half height
	// of 88.
	EXPECT_FLOAT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 88.f);
}

TEST_F(FCharacterAndSettings, WorldSettingsTimeDilationAndGravity)
{
	MakeWorld();
	AWorldSettings* Settings = World->GetWorld()->GetWorldSettings();
	ASSERT_NE(Settings, nullptr);
	EXPECT_FLOAT_EQ(Settings->GetGravityZ(), -980.f);
	EXPECT_FLOAT_EQ(Settings->GetEffectiveTimeDilation(), 1.f);

	struct FCase
	{
		float Requested;
		float Kept;
	};
	// Requests are clamped to the range from 0.0001 to 20, so time can never stop or run
	// backwards: 100 is kept as 20, and both 0 and -3 as 0.0001.
	const FCase Cases[] = {{0.5f, 0.5f}, {100.f, 20.f}, {0.f, 0.0001f}, {-3.f, 0.0001f}};
	for (const FCase& Case : Cases)
	{
		// The setter returns the value it kept, not the one asked for, so a caller can see the
		// clamping.
		EXPECT_FLOAT_EQ(Settings->SetTimeDilation(Case.Requested), Case.Kept) << Case.Requested;
		EXPECT_FLOAT_EQ(Settings->TimeDilation, Case.Kept);
	}
	Settings->SetTimeDilation(0.5f);
	Settings->MatineeTimeDilation = 0.5f;
	// The two dilations multiply: 0.5 * 0.5 = 0.25.
	EXPECT_FLOAT_EQ(Settings->GetEffectiveTimeDilation(), 0.25f);
	Settings->MatineeTimeDilation = 1.f;
	Settings->SetTimeDilation(1.f);

	// The flag is what makes GlobalGravityZ count; without it GetGravityZ gave the default of -980
	// above.
	Settings->bGlobalGravitySet = true;
	Settings->GlobalGravityZ = -500.f;
	EXPECT_FLOAT_EQ(Settings->GetGravityZ(), -500.f);
}

TEST_F(FCharacterAndSettings, GameInstanceTimersRunOnlyWhenItsOwnerTicksThem)
{
	MakeWorld();
	UGameInstance* GameInstance = World->GetGameInstance();
	ASSERT_NE(GameInstance, nullptr);
	FTimerManager& Timers = GameInstance->GetTimerManager();
	EXPECT_NE(&Timers, &World->GetWorld()->GetTimerManager());

	int32 Fired = 0;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, [&Fired]() { ++Fired; }, 0.1f, false);
	// Half a second of world time is five times the delay, yet nothing fires, because stepping the
	// world does not tick this manager.
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Fired, 0);
	// A timer set before a tick starts counting after it; a manager ticks once per frame.
	Timers.Tick(0.05f);
	EXPECT_EQ(Fired, 0);
	// The step is here to move on to a new frame. A second Tick within the same frame would be
	// ignored and the timer would never reach its 0.1 s; in the new frame 0.15 is enough.
	World->Step(1);
	Timers.Tick(0.15f);
	EXPECT_EQ(Fired, 1);
	// The callback holds a reference to the local Fired, so the timer must not outlive this test.
	Timers.ClearTimer(Handle);
}

TEST_F(FCharacterAndSettings, GameInstancePlayersSubsystemsAndKeptObjects)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	UGameInstance* GameInstance = World->GetGameInstance();

	EXPECT_EQ(GameInstance->GetNumLocalPlayers(), 1);
	ULocalPlayer* Player = GameInstance->GetFirstGamePlayer();
	ASSERT_NE(Player, nullptr);
	EXPECT_EQ(Player->GetControllerId(), 0);
	EXPECT_EQ(Player->PlayerController, PC);
	EXPECT_EQ(GameInstance->GetFirstLocalPlayerController(), PC);
	EXPECT_EQ(GameInstance->GetFirstLocalPlayerController(World->GetWorld()), PC);
	EXPECT_EQ(GameInstance->GetWorld(), World->GetWorld());
	EXPECT_EQ(GameInstance->GetGameViewportClient(), GEngine->GameViewport);
	EXPECT_EQ(Player->ViewportClient, GEngine->GameViewport);
	// Platform user N plays on controller N; "no user" is nobody's.
	EXPECT_EQ(Player->GetPlatformUserId(), FPlatformUserId::CreateFromInternalId(0));
	EXPECT_EQ(GameInstance->FindLocalPlayerFromPlatformUserId(IPlatformInputDeviceMapper::Get().GetPrimaryPlatformUser()), Player);
	EXPECT_EQ(GameInstance->FindLocalPlayerFromPlatformUserId(FPlatformUserId::CreateFromInternalId(1)), nullptr);
	EXPECT_EQ(GameInstance->FindLocalPlayerFromPlatformUserId(PLATFORMUSERID_NONE), nullptr);

	// A second player for the same controller id is refused.
	FString Error;
	// Controller id 0 belongs to the first player. The refusal shows in two ways, a null result
	// and a filled error text.
	EXPECT_EQ(GameInstance->CreateLocalPlayer(0, Error, false), nullptr);
	EXPECT_FALSE(Error.IsEmpty());

	UFrameworkTestSubsystem* Subsystem = GameInstance->GetSubsystem<UFrameworkTestSubsystem>();
	ASSERT_NE(Subsystem, nullptr);
	EXPECT_TRUE(Subsystem->bInitialized);
	EXPECT_EQ(UGameInstance::GetSubsystem<UFrameworkTestSubsystem>(GameInstance), Subsystem);

	// A registered object survives garbage collection until it is let go.
	TWeakObjectPtr<UObject> Kept = NewObject<UForceFeedbackEffect>(GetTransientPackage());
	// A weak pointer does not keep its object alive, so from here the registration is the only
	// thing that does.
	GameInstance->RegisterReferencedObject(Kept.Get());
	CollectGarbage(RF_NoFlags);
	// Fatal, because the next lines hand the object's pointer back to the game instance.
	ASSERT_TRUE(Kept.IsValid());
	EXPECT_TRUE(GameInstance->IsReferencedObject(Kept.Get()));
	GameInstance->UnregisterReferencedObject(Kept.Get());
	CollectGarbage(RF_NoFlags);
	// With the registration gone nothing refers to the effect, so the second collection destroys
	// it and the weak pointer turns invalid.
	EXPECT_FALSE(Kept.IsValid());
}

TEST_F(FCharacterAndSettings, ViewportSuppressesTransitionMessagesWhenAsked)
{
	MakeWorld();
	UGameViewportClient* Viewport = GEngine->GameViewport;
	ASSERT_NE(Viewport, nullptr);
	// The viewport belongs to the engine, not to this test, so its setting is read first and put
	// back after the check.
	const bool bBefore = Viewport->GetSuppressTransitionMessage();
	Viewport->SetSuppressTransitionMessage(true);
	EXPECT_TRUE(Viewport->GetSuppressTransitionMessage());
	Viewport->SetSuppressTransitionMessage(bBefore);
	EXPECT_EQ(Viewport->GetWorld(), World->GetWorld());
	EXPECT_EQ(Viewport->GetGameInstance(), World->GetGameInstance());
}
