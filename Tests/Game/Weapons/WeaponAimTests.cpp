// Weapon aim points and rifle callbacks in a running world: the muzzle's direction and where it
// sits, where shots start for player and enemy weapons (also with the muzzle held against a wall),
// switching ticks off and on, the laser sight's end from its trace, the pause between bursts, the
// optics rifle's trigger re-arm, and the circle manager that never ticks.

#include "AI/CircleManagerComponent.h"
#include "AIController.h"
#include "Components/SkeletalMeshComponent.h"
#include "Animation/Skeleton.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "NiagaraComponent.h"
#include "Player/FPPCharacter.h"
#include "PlayerAtOriginTest.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "WeaponAimTestTypes.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Melee/MeleeWeapon.h"
#include "Weapons/Firearms/OpticsRifle.h"
#include "Weapons/Firearms/Rifle.h"

#include <gtest/gtest.h>

namespace WeaponAimTestsPrivate
{
// The meshes' socket and the weapons' MuzzleAttachPoint both take this name; if they differed, the
// socket lookups would miss.
const FName Muzzle(TEXT("Muzzle"));
// Where the muzzle socket sits on the test weapon's mesh.
const FVector MuzzleOffset(20.0, 0.0, 0.0);
// Where it sits on the holder's mesh.
const FVector HolderMuzzleOffset(5.0, 30.0, 60.0);

// Compares axis by axis, so a failure tells which coordinate is off; What names the case in the
// message.
void ExpectNear(const FVector& Actual, const FVector& Expected, const FString& What, double Tolerance = 1e-3)
{
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << *What;
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << *What;
	EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << *What;
}

// A null SocketOffset gives a mesh without the muzzle socket. The socket hangs on the bone "root",
// which SetUp adds to the skeleton first. Nothing here keeps the new mesh alive, so the caller has
// to hold it.
USkeletalMesh* MakeMesh(USkeleton* Skeleton, const FVector* SocketOffset)
{
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(GetTransientPackage());
	Mesh->SetSkeleton(Skeleton);
	if (SocketOffset)
	{
		Mesh->AddSocket(Muzzle, TEXT("root"), FTransform(*SocketOffset));
	}
	return Mesh;
}

// Each test gets a fresh world with the player held still at the origin, plus three meshes on one
// shared skeleton: the weapon's, the holder's and one without a socket. Expected positions are
// worked out from ViewLocation and the two muzzle offsets.
class FWeaponAimTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AWeaponAimTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<ATriggerKeepingController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		// Comes before the steps, so the player does not drift from the origin while frames run.
		HoldStillAtOrigin(Player, Controller);
		World->Step(2);
		FRotator ViewRotation;
		// The eye point is read once here and compared against in later frames, which holds only
		// as long as the player neither moves nor turns.
		Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);

		// The fixture is no UObject, so the garbage collector does not see its plain pointers; the
		// strong pointers keep the skeleton and meshes alive through the test.
		Skeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
		// The bone has to exist before the meshes are made, because their sockets name it as
		// parent.
		Skeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		WeaponAsset.Reset(MakeMesh(Skeleton.Get(), &MuzzleOffset));
		HolderAsset.Reset(MakeMesh(Skeleton.Get(), &HolderMuzzleOffset));
		BareAsset.Reset(MakeMesh(Skeleton.Get(), nullptr));
	}

	void TearDown() override
	{
		// The world goes first, while the strong pointers still hold the meshes its actors use.
		// Controller and Player point to nothing valid after this.
		World.Reset();
	}

	// Spawns a weapon and dresses it afterwards, so the mesh and socket name are not yet set while
	// the actor spawns. A null Asset means the standard weapon mesh, so a weapon without any asset
	// cannot be made through here. Returns null when the spawn fails.
	template<class T>
	T* SpawnWeapon(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator, USkeletalMesh* Asset = nullptr)
	{
		T* Weapon = World->Spawn<T>(T::StaticClass(), FTransform(Rotation, Location));
		if (Weapon)
		{
			Weapon->WeaponMesh->SetSkeletalMeshAsset(Asset ? Asset : WeaponAsset.Get());
			Weapon->MuzzleAttachPoint = Muzzle;
			// Ticking as it does once equipped.
			Weapon->SetActorTickEnabled(true);
		}
		return Weapon;
	}

	// A character with the holder mesh, played by the AI.
	ACharacter* SpawnEnemy(const FVector& Location)
	{
		ACharacter* Enemy = World->Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(Location));
		Enemy->GetMesh()->SetSkeletalMeshAsset(HolderAsset.Get());
		AAIController* AI = World->Spawn<AAIController>();
		// Possession gives the character an AI controller, which sets it apart from a pawn the
		// player controls.
		AI->Possess(Enemy);
		return Enemy;
	}

	TUniquePtr<FTestWorld> World;
	ATriggerKeepingController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	FVector ViewLocation = FVector::ZeroVector;
	TStrongObjectPtr<USkeleton> Skeleton;
	TStrongObjectPtr<USkeletalMesh> WeaponAsset;
	TStrongObjectPtr<USkeletalMesh> HolderAsset;
	TStrongObjectPtr<USkeletalMesh> BareAsset;
};

TEST_F(FWeaponAimTest, MuzzleDirectionFollowsPitchAndYawOnly)
{
	// A unit vector pitched up by 30 degrees has cos 30 = 0.866 along the ground and sin 30 = 0.5
	// upwards; at 45 degrees both parts are 0.707.
	const double C30 = FMath::Cos(FMath::DegreesToRadians(30.0));
	const double R2 = FMath::Sqrt(0.5);
	struct FCase
	{
		FRotator Rotation;
		FVector Direction;
	};
	// FRotator takes pitch, yaw, roll. The second row repeats the first with a roll of 75 and
	// expects the same direction. In the fourth, yaw 180 turns the ground part to -0.866 and pitch
	// -30 gives Z -0.5, with the roll of 40 again without effect.
	const FCase Cases[] = {
		{FRotator(0.0, 90.0, 0.0), FVector(0.0, 1.0, 0.0)},
		{FRotator(0.0, 90.0, 75.0), FVector(0.0, 1.0, 0.0)},
		{FRotator(30.0, 0.0, 0.0), FVector(C30, 0.0, 0.5)},
		{FRotator(-30.0, 180.0, 40.0), FVector(-C30, 0.0, -0.5)},
		{FRotator(45.0, -90.0, 0.0), FVector(0.0, -R2, R2)},
	};
	for (const FCase& Case : Cases)
	{
		ARifle* Rifle = SpawnWeapon<ARifle>(FVector(0.0, 0.0, 500.0), Case.Rotation);
		ASSERT_NE(Rifle, nullptr);
		ExpectNear(Rifle->GetMuzzleDirection(), Case.Direction, Case.Rotation.ToString());
		// The muzzle sits at its socket, turned with the weapon.
		ExpectNear(Rifle->GetMuzzleLocation(), FVector(0.0, 0.0, 500.0) + Case.Rotation.RotateVector(MuzzleOffset), Case.Rotation.ToString());
		// Clears the spot, as the next case spawns its rifle at the same location.
		Rifle->Destroy();
	}
}

TEST_F(FWeaponAimTest, MuzzleFallsBackToTheHoldersMeshWhenTheWeaponMeshHasNoSocket)
{
	ACharacter* Enemy = SpawnEnemy(FVector(500.0, 500.0, 100.0));
	// Read once for all cases; no frame runs in this test, so the enemy stays where it was
	// spawned.
	const FVector HolderMuzzle = Enemy->GetMesh()->GetSocketLocation(Muzzle);
	struct FCase
	{
		const TCHAR* Name;
		USkeletalMesh* Asset;
		bool bFromHolder;
	};
	// Both a mesh that lacks the socket and a missing mesh must lead to the holder's socket. The
	// first row shows that the weapon's own socket wins even though the holder has one too.
	const FCase Cases[] = {
		{TEXT("weapon mesh with the socket"), WeaponAsset.Get(), false},
		{TEXT("weapon mesh without the socket"), BareAsset.Get(), true},
		{TEXT("weapon mesh without an asset"), nullptr, true},
	};
	for (const FCase& Case : Cases)
	{
		const FVector Location(-300.0, 0.0, 200.0);
		// Spawned directly, because SpawnWeapon would replace the null asset of the last case with
		// the standard mesh.
		ARifle* Rifle = World->Spawn<ARifle>(ARifle::StaticClass(), FTransform(Location));
		Rifle->WeaponMesh->SetSkeletalMeshAsset(Case.Asset);
		Rifle->MuzzleAttachPoint = Muzzle;
		Rifle->SetOwnerCharacter(Enemy);
		// From the weapon's own socket the muzzle is at -300 + 20 = -280 along X, far from the
		// holder's, so the two sources cannot be mixed up.
		ExpectNear(Rifle->GetMuzzleLocation(), Case.bFromHolder ? HolderMuzzle : Location + MuzzleOffset, Case.Name);
		Rifle->Destroy();
	}
}

TEST_F(FWeaponAimTest, AimOriginIsTheEyesOnlyForHitScanWeaponsInThePlayersHands)
{
	ACharacter* Enemy = SpawnEnemy(FVector(500.0, 500.0, 100.0));
	enum class EHolder { Player, Enemy, Nobody };
	enum class EKind { Melee, Rifle, PlayerRifle };
	struct FCase
	{
		const TCHAR* Name;
		EKind Kind;
		EHolder Holder;
		EShootingMethod Method;
		bool bFakeProjectiles;
		bool bFromEyes;
	};
	// The method and fake projectile columns are applied to the PlayerRifle kind only; for the
	// other kinds they are fillers. The fifth row keeps VE_Ray but sets a projectile class, and
	// that alone moves the origin from the eyes to the muzzle.
	const FCase Cases[] = {
		{TEXT("player's melee weapon"), EKind::Melee, EHolder::Player, EShootingMethod::VE_Ray, false, true},
		{TEXT("player's plain rifle"), EKind::Rifle, EHolder::Player, EShootingMethod::VE_Ray, false, true},
		{TEXT("player's hit-scan rifle"), EKind::PlayerRifle, EHolder::Player, EShootingMethod::VE_Ray, false, true},
		{TEXT("player's projectile rifle"), EKind::PlayerRifle, EHolder::Player, EShootingMethod::VE_Projectile, false, false},
		{TEXT("player's rifle with fake projectiles"), EKind::PlayerRifle, EHolder::Player, EShootingMethod::VE_Ray, true, false},
		{TEXT("enemy's melee weapon"), EKind::Melee, EHolder::Enemy, EShootingMethod::VE_Ray, false, false},
		{TEXT("enemy's plain rifle"), EKind::Rifle, EHolder::Enemy, EShootingMethod::VE_Ray, false, false},
		{TEXT("enemy's hit-scan rifle"), EKind::PlayerRifle, EHolder::Enemy, EShootingMethod::VE_Ray, false, false},
		{TEXT("rifle nobody holds"), EKind::PlayerRifle, EHolder::Nobody, EShootingMethod::VE_Ray, false, false},
	};
	for (const FCase& Case : Cases)
	{
		// Beside the player, in plain sight of its eyes.
		const FVector Location(60.0, 80.0, ViewLocation.Z);
		AWeapon* Weapon = nullptr;
		switch (Case.Kind)
		{
		case EKind::Melee: Weapon = SpawnWeapon<AMeleeWeapon>(Location); break;
		case EKind::Rifle: Weapon = SpawnWeapon<ARifle>(Location); break;
		case EKind::PlayerRifle:
		{
			AFPPRifle* Rifle = SpawnWeapon<AFPPRifle>(Location);
			Rifle->FPPWeaponConfig.ShootingMethodEnum = Case.Method;
			if (Case.bFakeProjectiles)
			{
				// The test never fires, so a plain AActor is enough: what matters is that a class
				// is set.
				Rifle->FPPWeaponConfig.FakeProjectileClass = AActor::StaticClass();
			}
			Weapon = Rifle;
			break;
		}
		}
		ASSERT_NE(Weapon, nullptr) << Case.Name;
		// The casts bring both characters to one pointer type for the conditional; for Nobody the
		// owner is set to null.
		Weapon->SetOwnerCharacter(Case.Holder == EHolder::Player ? static_cast<APawn*>(Player)
			: Case.Holder == EHolder::Enemy ? static_cast<APawn*>(Enemy) : nullptr);
		// Lets the weapon tick with its new holder before its aim origin is read.
		World->Step(2);
		ExpectNear(Weapon->GetAimOrigin(), Case.bFromEyes ? ViewLocation : Location + MuzzleOffset, Case.Name);
		Weapon->Destroy();
	}
}

TEST_F(FWeaponAimTest, MuzzleHiddenFromTheEyesAimsFromWhatTheLookAtTraceHit)
{
	struct FCase
	{
		const TCHAR* Name;
		EShootingMethod Method;
		bool bLookAtTraceStopped;
		bool bFromLookAtHit;
	};
	// Each shooting method runs against both walls. Either wall hides the muzzle, but only the one
	// that stops the look-at trace may change the aim origin.
	const FCase Cases[] = {
		{TEXT("hit-scan rifle against a wall"), EShootingMethod::VE_Ray, true, true},
		{TEXT("projectile rifle against a wall"), EShootingMethod::VE_Projectile, true, true},
		{TEXT("hit-scan rifle behind a sight-only wall"), EShootingMethod::VE_Ray, false, false},
		{TEXT("projectile rifle behind a sight-only wall"), EShootingMethod::VE_Projectile, false, false},
	};
	for (const FCase& Case : Cases)
	{
		// The wall's near face is 80 units ahead of the eyes; the muzzle is past it.
		AAimWall* Wall = Case.bLookAtTraceStopped
			? World->Spawn<AAimWall>(AAimWall::StaticClass(), FTransform(FVector(100.0, 0.0, ViewLocation.Z)))
			: World->Spawn<AAimSightWall>(AAimSightWall::StaticClass(), FTransform(FVector(100.0, 0.0, ViewLocation.Z)));
		// The muzzle lands at 110 + 20 = 130, ten units past the wall's far face at 120, so the
		// line from the eyes has to cross the whole wall.
		const FVector Location(110.0, 0.0, ViewLocation.Z);
		AFPPRifle* Rifle = SpawnWeapon<AFPPRifle>(Location);
		Rifle->FPPWeaponConfig.ShootingMethodEnum = Case.Method;
		Rifle->SetOwnerCharacter(Player);
		World->Step(2);
		ASSERT_EQ(Rifle->GetPlayerController(), Controller) << Case.Name;
		EXPECT_FALSE(Rifle->IsMuzzleVisibleFromEyes()) << Case.Name;
		// The origin that applies when no look-at hit takes over: the eyes for hit-scan, the
		// muzzle at X 130 for projectiles. Behind the sight-only wall it holds although the muzzle
		// is hidden.
		const FVector RifleRule = Case.Method == EShootingMethod::VE_Ray ? ViewLocation : Location + MuzzleOffset;
		// The hit is expected on the near face, 100 - 20 = 80. The tolerance is wider than usual
		// because the point comes from a trace.
		ExpectNear(Rifle->GetAimOrigin(), Case.bFromLookAtHit ? FVector(80.0, 0.0, ViewLocation.Z) : RifleRule, Case.Name, 0.1);

		// Once the wall is gone the muzzle is seen again and the rifle's own rule holds.
		Wall->Destroy();
		// Visibility is refreshed as the rifle ticks, so frames have to pass after the wall is
		// removed.
		World->Step(2);
		EXPECT_TRUE(Rifle->IsMuzzleVisibleFromEyes()) << Case.Name;
		ExpectNear(Rifle->GetAimOrigin(), RifleRule, Case.Name);
		Rifle->Destroy();
	}
}

TEST_F(FWeaponAimTest, PlayerRifleTakesTheControllerOnceTheHolderIsPossessed)
{
	// A second player character that starts without a controller, as the fixture's controller
	// still holds Player.
	AFPPCharacter* Pawn = World->Spawn<AFPPCharacter>(AFPPCharacter::StaticClass(), FTransform(FVector(0.0, 400.0, 0.0)));
	ASSERT_NE(Pawn, nullptr);
	AFPPRifle* Rifle = SpawnWeapon<AFPPRifle>(FVector(0.0, 400.0, 50.0));
	Rifle->SetOwnerCharacter(Pawn);
	EXPECT_EQ(Rifle->GetPlayerController(), nullptr);
	Controller->Possess(Pawn);
	// No frame runs between possession and this check, so the rifle has to know the controller
	// without waiting for a tick.
	EXPECT_EQ(Rifle->GetPlayerController(), Controller);
}

TEST_F(FWeaponAimTest, ActivateSwitchesOnOnlyWhatDeactivateSwitchedOff)
{
	struct FCase
	{
		bool bActorTick;
		bool bMeshTick;
		bool bMayPause;
	};
	// The first four rows go through every mix of actor and mesh tick with pausing allowed. The
	// last forbids pausing, so both ticks must run on through the suspension.
	const FCase Cases[] = {
		{true, true, true},
		{true, false, true},
		{false, true, true},
		{false, false, true},
		{true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		const FString Name = FString::Printf(TEXT("actor tick %d, mesh tick %d, may pause %d"), Case.bActorTick, Case.bMeshTick, Case.bMayPause);
		ARifle* Rifle = SpawnWeapon<ARifle>(FVector(0.0, 0.0, 500.0));
		World->Step();
		Rifle->bPauseTickWhenInactive = Case.bMayPause;
		Rifle->SetActorTickEnabled(Case.bActorTick);
		Rifle->WeaponMesh->SetComponentTickEnabled(Case.bMeshTick);
		// Gives the rifle rounds to fire, so that the start below takes hold and the suspension
		// has shooting to end.
		Rifle->CurrentAmmoInClip = 10;
		Rifle->StartShooting();
		ASSERT_TRUE(Rifle->IsShooting()) << *Name;

		Rifle->SuspendWeapon();
		EXPECT_FALSE(Rifle->IsShooting()) << *Name;
		EXPECT_EQ(Rifle->IsActorTickEnabled(), Case.bActorTick && !Case.bMayPause) << *Name;
		EXPECT_EQ(Rifle->WeaponMesh->IsComponentTickEnabled(), Case.bMeshTick && !Case.bMayPause) << *Name;
		// The paused flags record just the ticks that the suspension itself turned off. With the
		// actor ticking and the mesh not, only bActorTickPaused is set, and the mesh must stay off
		// after resuming.
		EXPECT_EQ(Rifle->bActorTickPaused, Case.bActorTick && Case.bMayPause) << *Name;
		EXPECT_EQ(Rifle->bMeshTickPaused, Case.bMeshTick && Case.bMayPause) << *Name;

		Rifle->ResumeWeapon();
		EXPECT_EQ(Rifle->IsActorTickEnabled(), Case.bActorTick) << *Name;
		EXPECT_EQ(Rifle->WeaponMesh->IsComponentTickEnabled(), Case.bMeshTick) << *Name;
		// Resuming also has to clear the flags; a leftover one would let a later resume switch on
		// a tick that somebody else had turned off.
		EXPECT_FALSE(Rifle->bActorTickPaused) << *Name;
		EXPECT_FALSE(Rifle->bMeshTickPaused) << *Name;

		// A second activation has nothing left to switch on.
		Rifle->SetActorTickEnabled(false);
		Rifle->WeaponMesh->SetComponentTickEnabled(false);
		Rifle->ResumeWeapon();
		EXPECT_FALSE(Rifle->IsActorTickEnabled()) << *Name;
		EXPECT_FALSE(Rifle->WeaponMesh->IsComponentTickEnabled()) << *Name;
		Rifle->Destroy();
	}
}

TEST_F(FWeaponAimTest, DeactivatedPlayerRifleStopsWatchingItsMuzzleUntilActivated)
{
	AAimWall* Wall = World->Spawn<AAimWall>(AAimWall::StaticClass(), FTransform(FVector(100.0, 0.0, ViewLocation.Z)));
	AFPPRifle* Rifle = SpawnWeapon<AFPPRifle>(FVector(110.0, 0.0, ViewLocation.Z));
	Rifle->SetOwnerCharacter(Player);
	World->Step(2);
	ASSERT_FALSE(Rifle->IsMuzzleVisibleFromEyes());

	Rifle->SuspendWeapon();
	// Removed while the rifle is suspended: the muzzle is in plain view now, so an answer that is
	// still false shows that the rifle kept its last result.
	Wall->Destroy();
	World->Step(3);
	EXPECT_FALSE(Rifle->IsMuzzleVisibleFromEyes()) << "a deactivated rifle does not tick";

	Rifle->ResumeWeapon();
	World->Step(2);
	EXPECT_TRUE(Rifle->IsMuzzleVisibleFromEyes());
}

TEST_F(FWeaponAimTest, LaserEndsWhereItsTraceHitsAndKeepsItsEndWithoutHits)
{
	// Far from the player, facing +X; the muzzle is 20 units ahead of the rifle.
	const FVector Origin(0.0, 2000.0, 300.0);
	// The weapon is not rotated, so the socket offset adds straight to its location.
	const FVector MuzzlePoint = Origin + MuzzleOffset;
	ARifle* Rifle = SpawnWeapon<ARifle>(Origin);
	UNiagaraComponent* Laser = NewObject<UNiagaraComponent>(Rifle, TEXT("Laser"));
	Laser->SetupAttachment(Rifle->WeaponMesh);
	Laser->RegisterComponent();
	Rifle->bCanUseLaser = true;
	Rifle->bStartWithLaser = false;
	// Called by hand once the component is attached and registered, since the laser is added only
	// after the rifle was spawned. The two flags above must be set by then.
	Rifle->SetUpLaser();
	ASSERT_EQ(Rifle->GetLaserComponent(), Laser);
	EXPECT_FALSE(Laser->IsVisible()) << "a laser that does not start on stays hidden";
	World->Step(3);
	FVector End;
	// GetVectorParameter returns false as long as the parameter has not been set on the component,
	// so this shows that no end point was written.
	EXPECT_FALSE(Laser->GetVectorParameter(TEXT("LaserEnd"), End)) << "a hidden laser traces nothing";

	// Shown on request, with a wall whose face is 350 units past the muzzle.
	Rifle->ShowLaser(true, 0.f, nullptr);
	EXPECT_TRUE(Laser->IsVisible());
	// The wall's centre is at 370 and its half thickness is 20, which puts the face at 350.
	AAimWall* Wall = World->Spawn<AAimWall>(AAimWall::StaticClass(), FTransform(MuzzlePoint + FVector(370.0, 0.0, 0.0)));
	World->Step(3);
	ASSERT_TRUE(Laser->GetVectorParameter(TEXT("LaserEnd"), End));
	ExpectNear(End, MuzzlePoint + FVector(350.0, 0.0, 0.0), TEXT("wall 350 ahead"), 0.01);

	// The face is now at 145 - 20 = 125. An end that was traced only once would still be at 350.
	Wall->SetActorLocation(MuzzlePoint + FVector(145.0, 0.0, 0.0));
	World->Step(3);
	ASSERT_TRUE(Laser->GetVectorParameter(TEXT("LaserEnd"), End));
	ExpectNear(End, MuzzlePoint + FVector(125.0, 0.0, 0.0), TEXT("wall moved nearer"), 0.01);

	// The wall reaches 200 units to each side, so 5000 along Y takes it well clear of the beam.
	// The end must then stay at 125 rather than jump to the trace's full length.
	Wall->SetActorLocation(Origin + FVector(0.0, 5000.0, 0.0));
	World->Step(3);
	ASSERT_TRUE(Laser->GetVectorParameter(TEXT("LaserEnd"), End));
	ExpectNear(End, MuzzlePoint + FVector(125.0, 0.0, 0.0), TEXT("nothing hit"), 0.01);
}

TEST_F(FWeaponAimTest, LaserOfAPlayersRifleIsTracedFromTheEyes)
{
	// The muzzle is 20 units below the eyes, so a trace along X from the muzzle would end 20 units
	// lower than one from the eyes; the height of the end tells them apart.
	AFPPRifle* Rifle = SpawnWeapon<AFPPRifle>(FVector(60.0, 0.0, ViewLocation.Z - 20.0));
	UNiagaraComponent* Laser = NewObject<UNiagaraComponent>(Rifle, TEXT("Laser"));
	Laser->SetupAttachment(Rifle->WeaponMesh);
	Laser->RegisterComponent();
	Rifle->bCanUseLaser = true;
	Rifle->bStartWithLaser = true;
	Rifle->SetUpLaser();
	// The holder is set after the laser was set up, so the switch to the eyes must not depend on
	// who held the rifle at setup.
	Rifle->SetOwnerCharacter(Player);
	EXPECT_TRUE(Laser->IsVisible());
	// Level with the eyes, its face 400 ahead of them and tall enough for the muzzle's line.
	World->Spawn<AAimWall>(AAimWall::StaticClass(), FTransform(FVector(ViewLocation.X + 420.0, 0.0, ViewLocation.Z)));
	World->Step(3);
	FVector End;
	ASSERT_TRUE(Laser->GetVectorParameter(TEXT("LaserEnd"), End));
	// The face is at 420 - 20 = 400 from the eyes, at their height.
	ExpectNear(End, ViewLocation + FVector(400.0, 0.0, 0.0), TEXT("from the eyes"), 0.01);
}

TEST_F(FWeaponAimTest, BurstRifleWaitsBetweenBurstsOnlyWhenConfigured)
{
	struct FCase
	{
		EShootingType Type;
		bool bDelay;
		bool bBlocks;
	};
	// Only a burst rifle with the delay turned on may refuse the next start. The other rows change
	// either the flag or the shooting type, and each must leave the trigger free.
	const FCase Cases[] = {
		{EShootingType::VE_BurstTime, true, true},
		{EShootingType::VE_BurstTime, false, false},
		{EShootingType::VE_Automatic, true, false},
		{EShootingType::VE_Manual, true, false},
	};
	for (const FCase& Case : Cases)
	{
		const FString Name = FString::Printf(TEXT("type %d, delay %d"), static_cast<int32>(Case.Type), Case.bDelay);
		AFPPRifle* Rifle = SpawnWeapon<AFPPRifle>(FVector(0.0, 0.0, 500.0));
		Rifle->FPPWeaponConfig.ShootingTypeEnum = Case.Type;
		Rifle->FPPWeaponConfig.bDelayBetweenBursts = Case.bDelay;
		Rifle->FPPWeaponConfig.DelayBetweenBursts = 0.5f;
		Rifle->FPPWeaponConfig.bHasInfiniteAmmo = true;
		Rifle->CurrentAmmoInClip = 30;
		// A burst of one shot that may start again at once.
		Rifle->SetBurstTime(0.f);
		Rifle->SetIdleTime(0.f);
		// Set again before each start in this test, so that the time since the last series does
		// not decide whether the rifle starts and a refusal comes from the burst delay.
		Rifle->TimeSinceShootingEnded = -1.f;
		Rifle->StartShooting();
		ASSERT_TRUE(Rifle->IsShooting()) << *Name;

		// The series ends at its next due shot once the trigger is let go of.
		Rifle->StopShooting(false);
		// Enough frames for the series to end, yet they must take less than the 0.5 second delay,
		// or the block checked below would already be over.
		World->Step(10);
		EXPECT_FALSE(Rifle->IsShooting()) << *Name;
		EXPECT_EQ(Rifle->bBurstDelayActive, Case.bBlocks) << *Name;
		Rifle->TimeSinceShootingEnded = -1.f;
		Rifle->StartShooting();
		EXPECT_EQ(Rifle->IsShooting(), !Case.bBlocks) << *Name;
		// Ends the series at once, for the rows where the second start was accepted.
		Rifle->StopShooting(true);

		// Longer than the 0.5 second delay, even if that is counted from the stop just above.
		World->AdvanceSeconds(0.6);
		EXPECT_FALSE(Rifle->bBurstDelayActive) << *Name;
		Rifle->TimeSinceShootingEnded = -1.f;
		Rifle->StartShooting();
		EXPECT_TRUE(Rifle->IsShooting()) << *Name;
		Rifle->Destroy();
	}
}

TEST_F(FWeaponAimTest, OpticsRifleReArmsTheTriggerAfterOneShotIntervalWhileTheClipHoldsAShot)
{
	struct FCase
	{
		const TCHAR* Name;
		int32 Ammo;
		bool bReArmed;
	};
	// With 3 rounds the shot leaves 2, so the trigger is armed again. With 1 it leaves none, and
	// only the release may be logged.
	const FCase Cases[] = {
		{TEXT("clip with shots left"), 3, true},
		{TEXT("last shot of the clip"), 1, false},
	};
	for (const FCase& Case : Cases)
	{
		// The controller outlives each case, so its log is emptied to keep the counts and indexes
		// below valid.
		Controller->TriggerSettings.Reset();
		AOpticsRifle* Rifle = SpawnWeapon<AOpticsRifle>(FVector(0.0, 0.0, 500.0));
		Rifle->FPPWeaponConfig.RateOfFire = 55;
		Rifle->FPPWeaponConfig.AmmoPerShot = 1;
		Rifle->CurrentAmmoInClip = Case.Ammo;
		Rifle->SetOwnerCharacter(Player);
		const double ShotTime = World->GetWorld()->GetTimeSeconds();

		Rifle->Shoot();
		EXPECT_EQ(Rifle->CurrentAmmoInClip, Case.Ammo - 1) << Case.Name;
		// The release is logged during Shoot itself, before any frame runs.
		ASSERT_EQ(Controller->TriggerSettings.Num(), 1) << Case.Name;
		// Copied rather than referenced, as the array may move its elements when the re-arm is
		// added.
		const FTriggerSetting Released = Controller->TriggerSettings[0];
		EXPECT_FALSE(Released.bEnable);
		EXPECT_FALSE(Released.bCustomValues);
		EXPECT_FLOAT_EQ(Released.ThresholdStart, 0.2f);
		EXPECT_FLOAT_EQ(Released.ThresholdEnd, 0.7f);
		EXPECT_EQ(Released.Strength, 5);

		// 60 / (55 + 5) = 1 second.
		World->AdvanceSeconds(0.95);
		// At 0.95 seconds the re-arm is not yet due; the next 0.1 carries the clock to 1.05, just
		// past it.
		EXPECT_EQ(Controller->TriggerSettings.Num(), 1) << Case.Name;
		World->AdvanceSeconds(0.1);
		ASSERT_EQ(Controller->TriggerSettings.Num(), Case.bReArmed ? 2 : 1) << Case.Name;
		if (Case.bReArmed)
		{
			const FTriggerSetting& ReArmed = Controller->TriggerSettings[1];
			EXPECT_TRUE(ReArmed.bEnable);
			EXPECT_FALSE(ReArmed.bCustomValues);
			EXPECT_FLOAT_EQ(ReArmed.ThresholdStart, 0.2f);
			EXPECT_FLOAT_EQ(ReArmed.ThresholdEnd, 0.7f);
			EXPECT_EQ(ReArmed.Strength, 5);
			// One and a half frames at 60 a second, 0.025 seconds, allow for the re-arm arriving
			// on a frame rather than at the exact moment.
			EXPECT_NEAR(ReArmed.Time - ShotTime, 1.0, 1.5 / 60.0);
		}
		Rifle->Destroy();
	}
}

TEST_F(FWeaponAimTest, EveryOpticsShotArmsItsOwnReArmAndAGoneRifleArmsNothing)
{
	AOpticsRifle* Rifle = SpawnWeapon<AOpticsRifle>(FVector(0.0, 0.0, 500.0));
	Rifle->FPPWeaponConfig.RateOfFire = 55;
	Rifle->CurrentAmmoInClip = 10;
	Rifle->SetOwnerCharacter(Player);
	Rifle->Shoot();
	World->AdvanceSeconds(0.5);
	Rifle->Shoot();
	// The shots come at 0 and 0.5 seconds, so their re-arms are due at 1.0 and 1.5; the clock
	// stops at 1.6.
	World->AdvanceSeconds(1.1);
	int32 ReArms = 0;
	for (const FTriggerSetting& Setting : Controller->TriggerSettings)
	{
		ReArms += Setting.bEnable ? 1 : 0;
	}
	// Two releases and two re-arms. If the second shot restarted a shared timer, there would be
	// only three entries.
	EXPECT_EQ(Controller->TriggerSettings.Num(), 4);
	EXPECT_EQ(ReArms, 2) << "both shots re-arm the trigger";

	Controller->TriggerSettings.Reset();
	Rifle->Shoot();
	// Destroyed before the one-second interval is over, with its re-arm still to come. The wait of
	// 1.2 seconds goes past that moment, and the release must remain the only entry.
	Rifle->Destroy();
	World->AdvanceSeconds(1.2);
	ASSERT_EQ(Controller->TriggerSettings.Num(), 1);
	EXPECT_FALSE(Controller->TriggerSettings[0].bEnable);
}

TEST_F(FWeaponAimTest, OpticsRifleOfAnEnemyLeavesTheTriggerAlone)
{
	ACharacter* Enemy = SpawnEnemy(FVector(500.0, 500.0, 100.0));
	AOpticsRifle* Rifle = SpawnWeapon<AOpticsRifle>(FVector(500.0, 500.0, 200.0));
	Rifle->CurrentAmmoInClip = 5;
	Rifle->SetOwnerCharacter(Enemy);
	Rifle->Shoot();
	World->AdvanceSeconds(1.5);
	// Neither a release nor a re-arm may reach the player's controller when somebody else holds
	// the rifle.
	EXPECT_TRUE(Controller->TriggerSettings.IsEmpty());
}

TEST_F(FWeaponAimTest, CircleManagerNeverTicks)
{
	AActor* Leader = World->Spawn<AActor>(AActor::StaticClass());
	UCircleManagerComponent* Circles = NewObject<UCircleManagerComponent>(Leader, TEXT("Circles"));
	Circles->RegisterComponent();
	World->Step();
	EXPECT_FALSE(Circles->IsComponentTickEnabled());
	// Asks for ticking in both usual ways, by the enable call and by a forced activation. The
	// engine ignores such requests while bCanEverTick is false, which the last check confirms.
	Circles->SetComponentTickEnabled(true);
	Circles->Activate(true);
	World->Step();
	EXPECT_FALSE(Circles->IsComponentTickEnabled());
	EXPECT_FALSE(Circles->PrimaryComponentTick.bCanEverTick);
}
}
