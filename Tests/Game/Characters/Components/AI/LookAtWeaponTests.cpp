// The weapon look-at (muzzle or eyes, the pushed point, the pitch correction, the attitude) and
// the gunner look-at (base directions, turn requests, the aim held while a turn plays).

#include "LookAtTestFixture.h"

#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/LookAtWithGunnerComponent.h"
#include "Characters/Components/AI/LookAtWithWeaponComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "LevelFlow/GameplayActivationComponent.h"

namespace
{
// A point Distance from the eyes, straight ahead and level with them.
FVector AheadOfEyes(const ULookAtWithWeaponComponent* LookAt, double Distance)
{
	return LookAt->GetEyesLocation() + FVector(Distance, 0.0, 0.0);
}
}

TEST_F(FLookAtTest, TheWeaponLookAtSwitchesBetweenMuzzleAndEyesAcrossTheBand)
{
	ALookAtTestGunCharacter* Pawn = SpawnCharacter<ALookAtTestGunCharacter>();
	ULookAtWithWeaponComponent* LookAt = Pawn->LookAt;
	LookAt->bAllowActorRotation = false;
	World->Step();
	ASSERT_NE(Pawn->Weapons->GetCurrentWeapon(), nullptr);
	ASSERT_TRUE(LookAt->IsAggressiveAttitude()) << "the AI starts aggressive";
	const FVector Muzzle = Pawn->Weapons->GetCurrentWeapon()->GetMuzzleLocation();
	ASSERT_TRUE(LookAt->GetMuzzleLocation().Equals(Muzzle, 1e-9));
	ASSERT_FALSE(Muzzle.Equals(LookAt->GetEyesLocation(), 1.0));

	struct FStep
	{
		double Distance;
		bool bEyes;
	};
	// 150 cm switches to the eyes; back to the muzzle only beyond sqrt(150^2 + 50^2) = 158.1.
	const FStep Steps[] = {{200.0, false}, {140.0, true}, {155.0, true}, {160.0, false}, {149.0, true}};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Distance);
		const bool bWasEyes = LookAt->IsTargetBehindMuzzle();
		LookAt->SetLookAtPrecise(false);
		const FVector Requested = AheadOfEyes(LookAt, Step.Distance);
		LookAt->LookAtLocation(Requested, true);
		EXPECT_EQ(LookAt->IsTargetBehindMuzzle(), Step.bEyes);
		EXPECT_TRUE(LookAt->GetEyePoint().Equals(Step.bEyes ? LookAt->GetEyesLocation() : Muzzle, 1e-6));
		EXPECT_EQ(LookAt->IsLookAtPrecise(), bWasEyes != Step.bEyes) << "a change of eye point is interpolated";
		// A close point is pushed 10 cm further out along the line of sight.
		const FVector Expected = Step.bEyes ? Requested + FVector(10.0, 0.0, 0.0) : Requested;
		EXPECT_TRUE(LookAt->GetTargetPoint().Equals(Expected, 1e-4)) << *LookAt->GetTargetPoint().ToString();
	}

	// While close the pitch read is lowered by the correction; the stored offset is not.
	LookAt->CurrentAimOffset = FRotator(3.0, 0.0, 0.0);
	LookAt->bFollowTargetLocation = false;
	EXPECT_NEAR(LookAt->GetCurrentAimOffsetPrecisely().Pitch, 3.0 - 7.0, 1e-5);
	EXPECT_EQ(LookAt->CurrentAimOffset.Pitch, 3.0);

	// The reset by the location first asked for still matches the pushed point.
	LookAt->bFollowTargetLocation = true;
	LookAt->LookAtLocation(AheadOfEyes(LookAt, 120.0), true);
	LookAt->ResetLookAtLocation(AheadOfEyes(LookAt, 120.0));
	EXPECT_FALSE(LookAt->IsLookingAtSomething());

	// Not aggressive: the eyes, whatever the distance.
	Pawn->AIComponent->OnAttitudeChanged.Broadcast(EAIAttitude::RELAX);
	EXPECT_FALSE(LookAt->IsAggressiveAttitude());
	LookAt->LookAtLocation(AheadOfEyes(LookAt, 600.0), true);
	EXPECT_TRUE(LookAt->GetEyePoint().Equals(LookAt->GetEyesLocation(), 1e-6));
	EXPECT_TRUE(LookAt->GetLookRotation().Equals(Pawn->GetMesh()->GetSocketRotation(LookAt->EyesSocketName), 1e-6));
	Pawn->AIComponent->OnAttitudeChanged.Broadcast(EAIAttitude::AGGRESSIVE);
	EXPECT_TRUE(LookAt->GetEyePoint().Equals(Muzzle, 1e-6));
	EXPECT_TRUE(LookAt->GetLookRotation().Equals(Pawn->Weapons->GetCurrentWeapon()->GetMuzzleRotation(), 1e-6));

	// Without the master switch: the plain look-from socket.
	LookAt->bWeaponAsEyePoint = false;
	EXPECT_TRUE(LookAt->GetEyePoint().Equals(Pawn->GetMesh()->GetSocketLocation(TEXT("LookFrom")), 1e-6));
	FVector Far = AheadOfEyes(LookAt, 10.0);
	EXPECT_FALSE(LookAt->IsTargetCloseToWeaponOrigin(Far));
}

TEST_F(FLookAtTest, TheWeaponCloseTestMeasuresFromTheRightOrigin)
{
	// Far from the world's origin, so an origin at zero would never be close.
	ALookAtTestGunCharacter* Pawn = SpawnCharacter<ALookAtTestGunCharacter>(FVector(5000.0, 3000.0, 100.0));
	ULookAtWithWeaponComponent* LookAt = Pawn->LookAt;
	World->Step();
	struct FCase
	{
		const TCHAR* Name;
		bool bCustomOrigin;
		bool bAttachPoint;
		bool bWeapon;
		FVector Origin;
	};
	const FVector Eyes = LookAt->GetEyesLocation();
	const FVector Hand = Pawn->GetMesh()->GetSocketLocation(TEXT("hand_r"));
	const FCase Cases[] = {
		{TEXT("the eyes"), false, false, true, Eyes},
		{TEXT("a socket of the body"), true, false, true, Hand},
		{TEXT("no weapon to hold the socket: the eyes"), true, true, false, Eyes},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		LookAt->bUseCustomOriginSocket = Case.bCustomOrigin;
		LookAt->OriginSocketName = TEXT("hand_r");
		LookAt->bUseWeaponAttachPointRelativeRotation = Case.bAttachPoint;
		if (!Case.bWeapon)
		{
			Pawn->Weapons->CurrentWeapon = nullptr;
		}
		FVector Near = Case.Origin + FVector(0.0, 145.0, 0.0);
		EXPECT_TRUE(LookAt->IsTargetCloseToWeaponOrigin(Near));
		EXPECT_TRUE(Near.Equals(Case.Origin + FVector(0.0, 155.0, 0.0), 1e-4)) << "pushed out by 10";
		EXPECT_TRUE(LookAt->LookAtPointOffset.Equals(FVector(0.0, -10.0, 0.0), 1e-4));
		FVector Away = Case.Origin + FVector(0.0, 0.0, 151.0);
		EXPECT_FALSE(LookAt->IsTargetCloseToWeaponOrigin(Away));
		EXPECT_TRUE(LookAt->LookAtPointOffset.IsZero());
	}
	// Without a weapon the muzzle is the zero vector.
	EXPECT_TRUE(LookAt->GetMuzzleLocation().IsZero());
}

class FLookAtGunnerTest : public FLookAtTest
{
protected:
	void SpawnGun(float Step = 40.f)
	{
		Gun = World->Spawn<ALookAtTestMountedGun>(ALookAtTestMountedGun::StaticClass(), FTransform::Identity, Deferred());
		Gun->LookAt->BaseYawStep = Step;
		Gun->FinishSpawning(FTransform::Identity);
		Gunner = World->Spawn<ALookAtTestGunner>();
		Gun->LookAt->SetGunner(Gunner);
		GunnerAnim = Cast<UFriendlyAiAnimInstance>(Gunner->Mesh->GetAnimInstance());
		ASSERT_NE(GunnerAnim, nullptr);
	}

	static FActorSpawnParameters Deferred()
	{
		FActorSpawnParameters Params;
		Params.bDeferConstruction = true;
		return Params;
	}

	// The gun aims at Yaw (held there), one tick.
	void AimAt(double Yaw)
	{
		Gun->LookAt->CurrentAimOffset = Gun->LookAt->DestAimOffset = FRotator(0.0, FRotator::NormalizeAxis(Yaw), 0.0);
		World->Step();
	}

	ALookAtTestMountedGun* Gun = nullptr;
	ALookAtTestGunner* Gunner = nullptr;
	UFriendlyAiAnimInstance* GunnerAnim = nullptr;
};

TEST_F(FLookAtGunnerTest, BaseDirectionsAndTurnRequestsAtTheWindowEdges)
{
	SpawnGun();
	EXPECT_EQ(Gun->LookAt->GetBaseYawAngles(), (TArray<float>{0.f, 40.f, 80.f, 120.f, 160.f, 200.f, 240.f, 280.f, 320.f}));
	EXPECT_EQ(Gun->LookAt->GetGunnerAnimInstance(), GunnerAnim);

	struct FStep
	{
		double Yaw;
		ETurretTurningState Turn;
		float BaseAfter;
	};
	const FStep Steps[] = {
		{15.0, ETurretTurningState::Idle, 0.f},
		{-10.0, ETurretTurningState::Idle, 0.f},   // 350: the window 340 .. 20 wraps
		{25.0, ETurretTurningState::Right, 40.f},
		{-25.0, ETurretTurningState::Left, 0.f},   // 335 from base 40: previous is 0
		{-25.0, ETurretTurningState::Left, 320.f}, // from base 0: previous wraps to 320
		{-55.0, ETurretTurningState::Idle, 320.f}, // 305 is inside 300 .. 340
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Yaw);
		AimAt(Step.Yaw);
		EXPECT_EQ(GunnerAnim->TurretTurningState, Step.Turn);
		EXPECT_EQ(Gun->LookAt->GetCurrentBaseYaw(), Step.BaseAfter);
		// The animation finishes its turn.
		GunnerAnim->TurretTurningState = ETurretTurningState::Idle;
	}
	// Back round to base 40 (from 320: 0, then 40); the yaw is then read from the new base.
	for (int32 Turn = 0; Turn < 2; ++Turn)
	{
		AimAt(25.0);
		GunnerAnim->TurretTurningState = ETurretTurningState::Idle;
	}
	ASSERT_EQ(Gun->LookAt->GetCurrentBaseYaw(), 40.f);
	AimAt(25.0);
	EXPECT_NEAR(GunnerAnim->Yaw, -15.f, 1e-4);
	AimAt(30.0);
	EXPECT_NEAR(GunnerAnim->Yaw, -10.f, 1e-4);
	Gun->LookAt->CurrentAimOffset.Pitch = 12.0;
	Gun->LookAt->DestAimOffset.Pitch = 12.0;
	World->Step();
	EXPECT_NEAR(GunnerAnim->Pitch, 12.f, 1e-4);
}

TEST_F(FLookAtGunnerTest, TheAimHoldsWhileATurnPlaysAndUnbindingStopsIt)
{
	SpawnGun();
	AimAt(25.0);
	ASSERT_EQ(GunnerAnim->TurretTurningState, ETurretTurningState::Right);
	// While turning, the aim does not move towards a new desired offset.
	Gun->LookAt->DestAimOffset = FRotator(0.0, 60.0, 0.0);
	World->Step();
	EXPECT_TRUE(Gun->LookAt->bAimInterpolationPaused);
	const double Held = Gun->LookAt->CurrentAimOffset.Yaw;
	World->Step();
	World->Step();
	EXPECT_EQ(Gun->LookAt->CurrentAimOffset.Yaw, Held);
	GunnerAnim->TurretTurningState = ETurretTurningState::Idle;
	World->Step();
	EXPECT_FALSE(Gun->LookAt->bAimInterpolationPaused);
	World->Step();
	EXPECT_GT(Gun->LookAt->CurrentAimOffset.Yaw, Held);

	// Deactivated gunner: nothing but the base tick.
	Gun->LookAt->OnDeactivatedOwner(Gunner);
	EXPECT_EQ(Gun->LookAt->GetGunner(), nullptr);
	GunnerAnim->Yaw = 99.f;
	AimAt(150.0);
	EXPECT_EQ(GunnerAnim->Yaw, 99.f);
	EXPECT_EQ(GunnerAnim->TurretTurningState, ETurretTurningState::Idle);
	// Activated again through its activation events.
	Gun->LookAt->OnActivatedOwner(Gunner);
	EXPECT_EQ(Gun->LookAt->GetGunner(), Gunner);
	AimAt(150.0);
	EXPECT_NE(GunnerAnim->TurretTurningState, ETurretTurningState::Idle);
}

TEST_F(FLookAtGunnerTest, ANonPositiveStepBuildsNoDirectionsAndNeverTurns)
{
	for (const float Step : {0.f, -40.f})
	{
		SCOPED_TRACE(Step);
		SpawnGun(Step);
		EXPECT_EQ(Gun->LookAt->GetBaseYawAngles().Num(), 0);
		AimAt(120.0);
		EXPECT_EQ(GunnerAnim->TurretTurningState, ETurretTurningState::Idle);
		EXPECT_FALSE(Gun->LookAt->bAimInterpolationPaused);
	}
}
