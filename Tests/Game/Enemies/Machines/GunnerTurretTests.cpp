// Gunner turrets: switched off without a gunner; with one, the gunner sits at the snap point and
// is let go by a watched door, by the player coming close, or by the player standing at or beyond
// the gun's yaw limit on his side (limits that follow the look-at's changes).

#include "TurretFixture.h"

#include "Characters/Components/AI/LookAtWithGunnerComponent.h"
#include "Interaction/BreachableComponent.h"
#include "Interaction/InteractiveComponent.h"

namespace GunnerTurretTestsPrivate
{
class FGunnerTurretTest : public FTurretTest
{
protected:
	// A gunner turret at the origin facing +X with yaw limits -60..45 and the given doors.
	AMachinesTestGunnerTurret* SpawnManned(TArray<AActor*> Doors = {})
	{
		Gunner = World->Spawn<AMachinesTestGunner>(AMachinesTestGunner::StaticClass(), FTransform(FVector(-500.0, -500.0, 100.0)));
		return SpawnTurret<AMachinesTestGunnerTurret>(FVector(0.0, 0.0, 100.0),
			[this, Doors](AMachinesTestGunnerTurret& Made)
			{
				Made.Parameters.MinYaw = -60.f;
				Made.Parameters.MaxYaw = 45.f;
				Made.GunnerParameters.GunnerReference = Gunner;
				for (AActor* Door : Doors)
				{
					Made.GunnerParameters.DoorsToReleaseGunner.Add(Door);
				}
			});
	}

	// The player Distance away at Yaw degrees from the turret's facing (positive: its right).
	void PlacePlayer(float Yaw, double Distance = 2000.0)
	{
		GetPlayer()->SetActorLocation(FVector(Distance, 0.0, 0.0).RotateAngleAxis(Yaw, FVector::UpVector) + FVector(0.0, 0.0, 100.0));
	}

	AMachinesTestGunner* Gunner = nullptr;
};
} // namespace GunnerTurretTestsPrivate

using namespace GunnerTurretTestsPrivate;

TEST_F(FGunnerTurretTest, TurretWithoutGunnerStaysOff)
{
	AMachinesTestGunnerTurret* Turret = SpawnTurret<AMachinesTestGunnerTurret>();
	ASSERT_NE(Turret, nullptr);
	auto* Controller = Cast<AEnemyTurretWithGunnerController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_FALSE(Controller->IsActive());
	EXPECT_TRUE(Controller->HasDeactivationReason(EDeactivationReason::NotSpecified));
	EXPECT_EQ(Controller->Gunner, nullptr);
}

TEST_F(FGunnerTurretTest, GunnerSitsAtTheSnapPointAndEveryDoorIsWatched)
{
	AMachinesTestDoor* Door = World->Spawn<AMachinesTestDoor>(AMachinesTestDoor::StaticClass(), FTransform(FVector(1000.0, 0.0, 0.0)));
	AMachinesTestBlock* Wall = World->Spawn<AMachinesTestBlock>(AMachinesTestBlock::StaticClass(), FTransform(FVector(1000.0, 500.0, 0.0)));
	PlacePlayer(0.f);
	AMachinesTestGunnerTurret* Turret = SpawnManned({Door, Wall});
	ASSERT_NE(Turret, nullptr);
	auto* Controller = Cast<AEnemyTurretWithGunnerController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->Gunner, Gunner);
	EXPECT_TRUE(Gunner->GetActorLocation().Equals(Turret->GetActorTransform().TransformPosition(FVector(-71.0, -1.0, 88.0)), 0.01));
	EXPECT_EQ(Gunner->GetAttachParentActor(), Turret);
	auto* Head = Cast<ULookAtWithGunnerComponent>(Turret->GetMainLookAtComponent());
	ASSERT_NE(Head, nullptr);
	EXPECT_EQ(Head->GetGunner(), Gunner);
	// A door without an interaction or a breach is still kept.
	ASSERT_EQ(Controller->GetReleaseDoors().Num(), 2);
	EXPECT_EQ(Controller->GetReleaseDoors()[1].Get(), Wall);
	EXPECT_EQ(Controller->GetReleaseDistance(), 500.f);

	Door->Interactive->OnInteractFPPSuccess.Broadcast(GetPlayer());
	EXPECT_EQ(Controller->Gunner, nullptr);
	EXPECT_EQ(Gunner->GetAttachParentActor(), nullptr);
}

TEST_F(FGunnerTurretTest, BreachingAWatchedDoorReleasesTheGunner)
{
	AMachinesTestDoor* Door = World->Spawn<AMachinesTestDoor>(AMachinesTestDoor::StaticClass(), FTransform(FVector(1000.0, 0.0, 0.0)));
	PlacePlayer(0.f);
	AMachinesTestGunnerTurret* Turret = SpawnManned({Door});
	ASSERT_NE(Turret, nullptr);
	auto* Controller = Cast<AEnemyTurretWithGunnerController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	Door->Breachable->StartBreachTimers();
	EXPECT_EQ(Controller->Gunner, nullptr);
}

TEST_F(FGunnerTurretTest, PlayerBeyondTheYawLimitOfHisSideReleasesTheGunner)
{
	PlacePlayer(0.f);
	AMachinesTestGunnerTurret* Turret = SpawnManned();
	ASSERT_NE(Turret, nullptr);
	auto* Controller = Cast<AEnemyTurretWithGunnerController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_NEAR(Controller->GetCosMinYaw(), 0.5f, 1e-4f);
	EXPECT_NEAR(Controller->GetCosMaxYaw(), 0.7071f, 1e-4f);
	const struct
	{
		float Yaw;
		bool bOutside;
	} Cases[] = {{0.f, false}, {30.f, false}, {50.f, true}, {-50.f, false}, {-70.f, true}, {180.f, true}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Yaw);
		PlacePlayer(Case.Yaw);
		EXPECT_EQ(Controller->IsPlayerOutsideYawRange(), Case.bOutside);
	}
	// The look-at's new limits count from now on.
	Turret->GetMainLookAtComponent()->SetNewYawInclinationAngles(-20.f, 20.f);
	PlacePlayer(30.f);
	EXPECT_TRUE(Controller->IsPlayerOutsideYawRange());

	// Inside the limits and far away the gunner stays; beyond them he is let go.
	Turret->GetMainLookAtComponent()->SetNewYawInclinationAngles(-60.f, 45.f);
	PlacePlayer(10.f);
	World->Step(2);
	EXPECT_EQ(Controller->Gunner, Gunner);
	PlacePlayer(-80.f);
	World->Step(2);
	EXPECT_EQ(Controller->Gunner, nullptr);
}

TEST_F(FGunnerTurretTest, PlayerWithinTheReleaseDistanceReleasesTheGunner)
{
	PlacePlayer(0.f);
	AMachinesTestGunnerTurret* Turret = SpawnManned();
	ASSERT_NE(Turret, nullptr);
	auto* Controller = Cast<AEnemyTurretWithGunnerController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	PlacePlayer(0.f, 600.0);
	World->Step(2);
	EXPECT_EQ(Controller->Gunner, Gunner);
	PlacePlayer(0.f, 400.0);
	World->Step(2);
	EXPECT_EQ(Controller->Gunner, nullptr);
}
