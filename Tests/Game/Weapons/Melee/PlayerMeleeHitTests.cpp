// The player's swing on a running map: a trace along the view and a sweep around it, each actor
// damaged once however many of its meshes the sweep touches, an ally the player may not hurt left
// alone, the hit effect and camera shake, and the push on what was struck.

#include "Camera/CameraModifier_CameraShake.h"
#include "Camera/CameraShakeBase.h"
#include "Camera/PlayerCameraManager.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/StaticMesh.h"
#include "MeleeWeaponTestTypes.h"
#include "Interaction/Effects/EffectsPool.h"
#include "PhysicsEngine/BodySetup.h"
#include "RecordingHitEffect.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"
#include "Weapons/Melee/PlayerMeleeWeapon.h"

#include <gtest/gtest.h>

namespace PlayerMeleeHitTestsPrivate
{
// A cube of Half around its origin, for simple and complex queries alike.
UStaticMesh* MakeCube(double Half)
{
	UStaticMesh* Mesh = NewObject<UStaticMesh>();
	UBodySetup* Setup = Mesh->GetOrCreateBodySetup();
	Setup->AggGeom.BoxElems.Add(FKBoxElem(float(Half * 2.0)));
	FTriMeshCollisionData Triangles;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		Triangles.Vertices.Add(FVector(Corner & 1 ? Half : -Half, Corner & 2 ? Half : -Half, Corner & 4 ? Half : -Half));
	}
	const int32 Faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
	for (const auto& Face : Faces)
	{
		Triangles.Indices.Add(FTriIndices(Face[0], Face[1], Face[2]));
		Triangles.Indices.Add(FTriIndices(Face[0], Face[2], Face[3]));
	}
	Setup->SetTriMeshData(Triangles);
	Mesh->AddToRoot();
	return Mesh;
}

class FPlayerMeleeHitTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AMeleeWeaponTestPlayerMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Fighter = Cast<AMeleeWeaponTestFighter>(Controller->GetPawn());
		ASSERT_NE(Fighter, nullptr);
		FRotator View;
		Controller->GetPlayerViewPoint(Eye, View);
		Forward = View.Vector();
		Right = FRotator(0.0, View.Yaw + 90.0, 0.0).Vector();
		Cube = MakeCube(10.0);

		FActorSpawnParameters Params;
		Params.Owner = Fighter;
		Knife = World->Spawn<APlayerMeleeWeapon>(APlayerMeleeWeapon::StaticClass(), FTransform(Eye), Params);
		ASSERT_NE(Knife, nullptr);
		Knife->AssignWeaponComponent(Fighter->WeaponComponent);
		Knife->SetOwnerCharacter(Fighter);
		Knife->HitDamage = 10.f;
		Knife->WeaponRange = 100.f;
		Knife->DamageRadius = 50.f;
		Listener = NewObject<UMeleeWeaponTestListener>();
		Listener->AddToRoot();
		Knife->OnMeleeeDamageDealed.AddDynamic(Listener, &UMeleeWeaponTestListener::OnDealt);
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		World.Reset();
	}

	// A victim Ahead along the view and Aside to its right, its arm a little further aside.
	AMeleeWeaponTestVictim* PlaceVictim(double Ahead, double Aside)
	{
		const FVector At = Eye + Forward * Ahead + Right * Aside;
		AMeleeWeaponTestVictim* Victim = World->Spawn<AMeleeWeaponTestVictim>(AMeleeWeaponTestVictim::StaticClass(), FTransform(At));
		if (Victim)
		{
			Victim->Torso->SetStaticMesh(Cube);
			Victim->Arm->SetStaticMesh(Cube);
			Victim->Arm->SetRelativeLocation(FVector(0.0, 0.0, 15.0));
		}
		return Victim;
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AMeleeWeaponTestFighter* Fighter = nullptr;
	APlayerMeleeWeapon* Knife = nullptr;
	UMeleeWeaponTestListener* Listener = nullptr;
	UStaticMesh* Cube = nullptr;
	FVector Eye = FVector::ZeroVector;
	FVector Forward = FVector::ForwardVector;
	FVector Right = FVector::RightVector;
};
} // namespace PlayerMeleeHitTestsPrivate

using namespace PlayerMeleeHitTestsPrivate;

// The traced victim takes the melee damage once and is left out of the sweep; the one beside the
// line is swept with both its meshes and still takes one plain hit; a living target struck raises
// the damage-dealt event once; out of reach nothing happens.
TEST_F(FPlayerMeleeHitTest, EachActorIsDamagedOncePerSwing)
{
	AMeleeWeaponTestVictim* Traced = PlaceVictim(60.0, 0.0);
	AMeleeWeaponTestVictim* Beside = PlaceVictim(40.0, 35.0);
	AMeleeWeaponTestVictim* Far = PlaceVictim(400.0, 0.0);
	ASSERT_TRUE(Traced && Beside && Far);

	Knife->ExecuteMeleeHit();
	EXPECT_EQ(Traced->DamageTypes, (TArray<FString>{TEXT("MeleeDamageType")}));
	EXPECT_EQ(Beside->DamageTypes, (TArray<FString>{TEXT("DamageType")})) << "two meshes swept, one hit";
	EXPECT_TRUE(Far->DamageTypes.IsEmpty());
	EXPECT_EQ(Listener->Dealt, 1);
}

// A swing at an ally the player may not hurt does nothing at all, whether the trace meets it or
// only the sweep; one the player may hurt is hit once.
TEST_F(FPlayerMeleeHitTest, AProtectedAllyIsNeverHurt)
{
	struct FCase
	{
		double Aside; // 0: on the trace's line; 40: beside it, within the sweep only
		bool bCanBeShot;
	};
	const FCase Cases[] = {{0.0, false}, {0.0, true}, {40.0, false}, {40.0, true}};
	for (const FCase& Case : Cases)
	{
		// The player has no floor to stand on: the ally goes where the view is now.
		FRotator View;
		Controller->GetPlayerViewPoint(Eye, View);
		AMeleeWeaponTestAlly* Ally = World->Spawn<AMeleeWeaponTestAlly>(AMeleeWeaponTestAlly::StaticClass(), FTransform(Eye + Forward * 80.0 + Right * Case.Aside));
		ASSERT_NE(Ally, nullptr);
		Ally->FriendlyParams.bCanBeShotByPlayer = Case.bCanBeShot;
		Ally->Body->SetStaticMesh(Cube);
		Listener->Dealt = 0;
		Knife->ExecuteMeleeHit();
		EXPECT_EQ(Ally->Damaged, Case.bCanBeShot ? 1 : 0) << Case.Aside << Case.bCanBeShot;
		Ally->Destroy();
		World->Step();
	}
}

// A swing that meets something plays the hit effect from the pool at the impact, facing along
// the normal, and shakes the player's camera; a swing at the air plays neither.
TEST_F(FPlayerMeleeHitTest, AHitPlaysItsEffectAndShakesTheCamera)
{
	Knife->ImpactTemplate = ARecordingHitEffect::StaticClass();
	Knife->CameraShake = UCameraShakeBase::StaticClass();
	const auto ActiveShakes = [this]
	{
		TArray<FActiveCameraShakeInfo> Active;
		if (const auto* Shakes = Cast<UCameraModifier_CameraShake>(Controller->PlayerCameraManager->FindCameraModifierByClass(UCameraModifier_CameraShake::StaticClass())))
		{
			Shakes->GetActiveCameraShakes(Active);
		}
		return Active.Num();
	};
	const auto InUse = []
	{
		const FPooledEffectList* Entry = FEffectsPool::Get().EffectActorPools.Find(ARecordingHitEffect::StaticClass());
		return Entry ? Entry->InUseList.Num() : 0;
	};
	const int32 EffectsBefore = InUse();
	const int32 ShakesBefore = ActiveShakes();

	Knife->ExecuteMeleeHit();
	EXPECT_EQ(InUse(), EffectsBefore) << "nothing struck";
	EXPECT_EQ(ActiveShakes(), ShakesBefore);

	AMeleeWeaponTestVictim* Traced = PlaceVictim(60.0, 0.0);
	ASSERT_NE(Traced, nullptr);
	Knife->ExecuteMeleeHit();
	ASSERT_EQ(InUse(), EffectsBefore + 1);
	const ARecordingHitEffect* Effect = Cast<ARecordingHitEffect>(FEffectsPool::Get().EffectActorPools.Find(ARecordingHitEffect::StaticClass())->InUseList.Last());
	ASSERT_NE(Effect, nullptr);
	EXPECT_EQ(Effect->Plays, 1);
	EXPECT_NEAR((Effect->PlayedAt - Eye) | Forward, 50.0, 1e-3) << "on the victim's near face";
	EXPECT_NEAR(Effect->PlayedFacing.Vector() | Forward, -1.0, 1e-3) << "facing back along the normal";
	EXPECT_EQ(ActiveShakes(), ShakesBefore + 1);
}

// What the trace struck is pushed along the reversed impact normal, scaled per axis.
TEST_F(FPlayerMeleeHitTest, TheStruckBodyIsPushed)
{
	AMeleeWeaponTestVictim* Traced = PlaceVictim(60.0, 0.0);
	ASSERT_NE(Traced, nullptr);
	Traced->Torso->SetSimulatePhysics(true);
	Knife->DamageImpulse = FVector(500.0, 500.0, 500.0);
	Knife->ExecuteMeleeHit();
	const FVector Push = Traced->Torso->GetPhysicsLinearVelocity();
	EXPECT_GT(Push | Forward, 0.0) << "away from the player";
}
