// The player's aiming in a running world: the aim assist it starts on the game's camera manager
// when aiming starts, stops and the rifle shoots (snap, slow-down, magnetism, the falling shot
// snap), the hand-over between the hip and the aiming shoot montages, the refusals of an aim
// request, the weapon going down while the player stares at a friendly, the sway of the rifle and
// the rifle's recoil.

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentLoader.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "Curves/CurveFloat.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Particles/ParticleSystem.h"
#include "Player/AimAssist/MagnetismCameraModifier.h"
#include "Player/Camera/RecoilCameraModifier.h"
#include "Player/AimAssist/SlowDownCameraModifier.h"
#include "Player/AimAssist/SnapCameraModifier.h"
#include "Player/AimAssist/TimedSnapCameraModifier.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "Player/MyCameraComponent.h"
#include "PlayerAimAssistTestTypes.h"
#include "PlayerAtOriginTest.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "TimerManager.h"
#include "Weapons/AimingComponent.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/ShotgunWeapon.h"

#include <gtest/gtest.h>

namespace PlayerAimAssistTestsPrivate
{
constexpr float Frame = 1.0f / 60.0f;

class FPlayerAimAssistTest : public FPlayerAtOriginTest
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		SetUpPlayerAtOrigin(true, APlayerTestMyGameMode::StaticClass());
		if (HasFatalFailure())
		{
			return;
		}
		Camera = Controller->PlayerCameraManager;
		ASSERT_NE(Camera, nullptr);
		Weapons = Player->WeaponComponent;
		Aiming = Player->AimingComponent;
		ASSERT_TRUE(Weapons && Aiming);

		// A body that plays montages, and a player rifle in hand with its hip and aiming shoot montages.
		Player->GetMesh()->SetSkeletalMesh(Load<USkeletalMesh>(TEXT("/Test/PlayerAimAssist/SK_AimAssistBody")));
		Player->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
		Anim = Player->GetMesh()->GetAnimInstance();
		ASSERT_NE(Anim, nullptr);
		HipShoot = Load<UAnimMontage>(TEXT("/Test/PlayerAimAssist/AM_AimAssistHipShoot"));
		AimShoot = Load<UAnimMontage>(TEXT("/Test/PlayerAimAssist/AM_AimAssistAimShoot"));
		ASSERT_TRUE(HipShoot && AimShoot);
		Rifle = World->Spawn<AFPPRifle>();
		ASSERT_NE(Rifle, nullptr);
		Rifle->AssignWeaponComponent(Weapons);
		Rifle->SetOwnerCharacter(Player);
		ASSERT_EQ(Rifle->GetPlayerController(), Controller);
		Rifle->ShootAnim.Pawn1P = HipShoot;
		Rifle->ShootWhileAimingAnim.Pawn1P = AimShoot;
		Rifle->CurrentAmmoInClip = 30;
		Weapons->CurrentWeapon = Rifle;
		Weapons->SetWeaponEquipState(EWeaponEquipState::Equipped);
		Magnetism = Find<UMagnetismCameraModifier>();
		ASSERT_NE(Magnetism, nullptr);
		World->Step(2);
		Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
	}

	void TearDown() override
	{
		if (Controller)
		{
			UGlobalFunctionLibrary::SetUsingController(Controller, false);
		}
		World.Reset();
	}

	template <typename T>
	static T* Load(const TCHAR* Path)
	{
		return FContentLoader::Get().LoadAsset<T>(Path);
	}

	// The modifier of exactly this class, as the camera manager's own search finds it.
	template <typename T>
	T* Find() const
	{
		return Cast<T>(Camera->FindCameraModifierByClass(T::StaticClass()));
	}

	template <typename T>
	int32 Count() const
	{
		int32 Number = 0;
		for (const UCameraModifier* Modifier : Camera->GetModifierList())
		{
			Number += Modifier && Modifier->GetClass() == T::StaticClass() ? 1 : 0;
		}
		return Number;
	}

	// Takes off every snap and slow-down the component may have added.
	void ClearOnDemandModifiers()
	{
		for (UCameraModifier* Modifier : TArray<TObjectPtr<UCameraModifier>>(Camera->GetModifierList()))
		{
			if (Cast<USnapCameraModifier>(Modifier) || Cast<USlowDownCameraModifier>(Modifier))
			{
				Camera->RemoveCameraModifier(Modifier);
			}
		}
	}

	FVector OnView(double Distance) const { return ViewLocation + ViewRotation.Vector() * Distance; }

	// A character ahead on the view line, found by the controller's aim-assist trace with a gamepad.
	AAimAssistTestTarget* SpawnTargetAhead(uint8 Team)
	{
		AAimAssistTestTarget* Target = World->Spawn<AAimAssistTestTarget>(AAimAssistTestTarget::StaticClass(), FTransform(OnView(1000.0)));
		if (Target)
		{
			Target->TeamId = FGenericTeamId(Team);
			Target->GetMesh()->SetSkeletalMesh(Load<USkeletalMesh>(TEXT("/Test/PlayerAimAssist/SK_AimAssistBody")));
		}
		UGlobalFunctionLibrary::SetUsingController(Controller, true);
		// A request and its answer, and a frame for aim assist to read it.
		World->Step(4);
		return Target;
	}

	// The aim blend as if it had come Progress of the way in.
	void SetAimProgress(float Progress)
	{
		Aiming->bAimActive = true;
		Aiming->bAimBlendFinished = true;
		Aiming->StartFov = 90.0f;
		Aiming->TargetFov = 60.0f;
		Aiming->CurrentFov = 90.0f - 30.0f * Progress;
		// The view narrowed as far, so an aim-out takes as long to bring it back.
		Player->Camera->SetFieldOfView(Aiming->CurrentFov);
		Camera->UpdateCamera(0.0f);
	}

	APlayerCameraManager* Camera = nullptr;
	UFPPWeaponComponent* Weapons = nullptr;
	UAimingComponent* Aiming = nullptr;
	UAnimInstance* Anim = nullptr;
	UAnimMontage* HipShoot = nullptr;
	UAnimMontage* AimShoot = nullptr;
	AFPPRifle* Rifle = nullptr;
	UMagnetismCameraModifier* Magnetism = nullptr;
	FVector ViewLocation = FVector::ZeroVector;
	FRotator ViewRotation = FRotator::ZeroRotator;
};
}

using namespace PlayerAimAssistTestsPrivate;

// Aiming in snaps onto a target the aim passes close enough to and sets the aimed magnetism;
// re-aiming while the crosshair rests on a hostile character holds the look back instead.
TEST_F(FPlayerAimAssistTest, AimingInSnapsAndReAimingOnAHostileSlowsDown)
{
	AAimAssistTestTarget* Target = SpawnTargetAhead(2);
	ASSERT_NE(Target, nullptr);
	ASSERT_EQ(Controller->Closest.GetActor(), Target) << "the crosshair rests on the target's capsule";
	ASSERT_EQ(Controller->GetAimAssistTargetMesh(), Target->GetMesh());
	const FVector TargetPoint = Controller->GetAimAssistTargetLocation();
	const FHitResult OnCapsule = Controller->Closest;
	FHitResult OnSphere = OnCapsule;
	OnSphere.Component = Target->SnapSphere;

	enum class EUnder : uint8
	{
		Hostile,
		Friendly,
		SnapSphere,
		Nothing
	};
	struct FCase
	{
		const char* Name;
		bool bGamepad;
		float Deviation;
		bool bAlreadyAiming;
		EUnder Under;
		bool bTimedSnapRunning;
		bool bSlowDownRunning;
		bool bShooting;
		bool bExpectSnap;
		bool bExpectSlowDown;
		bool bExpectAimedMagnetism;
	};
	// The aim-in threshold is 0.07.
	const FCase Cases[] = {
		{"aim passes close: snap", true, 0.05f, false, EUnder::Hostile, false, false, false, true, false, true},
		{"at the threshold: no snap", true, 0.07f, false, EUnder::Hostile, false, false, false, false, false, true},
		{"a timed snap still turns", true, 0.05f, false, EUnder::Hostile, true, false, false, false, false, true},
		{"mouse: no assist at all", false, 0.05f, false, EUnder::Hostile, false, false, false, false, false, false},
		{"firing: no assist", true, 0.05f, false, EUnder::Hostile, false, false, true, false, false, false},
		{"re-aim on a hostile: slow-down", true, 0.05f, true, EUnder::Hostile, false, false, false, false, true, false},
		{"re-aim on a friendly", true, 0.05f, true, EUnder::Friendly, false, false, false, false, false, false},
		{"re-aim on the snap sphere only", true, 0.05f, true, EUnder::SnapSphere, false, false, false, false, false, false},
		{"re-aim with nothing traced", true, 0.05f, true, EUnder::Nothing, false, false, false, false, false, false},
		{"a slow-down already runs", true, 0.05f, true, EUnder::Hostile, false, true, false, false, true, false},
		{"re-aim with the mouse", false, 0.05f, true, EUnder::Hostile, false, false, false, false, false, false},
	};
	const TArray<FHitResult> Traced = Controller->FromEyeWeaponTraceResults;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ClearOnDemandModifiers();
		UGlobalFunctionLibrary::SetUsingController(Controller, Case.bGamepad);
		Controller->AimAssistDeviation = Case.Deviation;
		Controller->FromEyeWeaponTraceResults = Case.Under == EUnder::Nothing ? TArray<FHitResult>() : Traced;
		Controller->Closest = Case.Under == EUnder::SnapSphere ? OnSphere : OnCapsule;
		Target->TeamId = FGenericTeamId(Case.Under == EUnder::Friendly ? 1 : 2);
		Rifle->bIsAiming = Case.bAlreadyAiming;
		Rifle->bIsShooting = Case.bShooting;
		Magnetism->MagnetismStrength = 0.7f;
		UTimedSnapCameraModifier* Running = Case.bTimedSnapRunning ? Cast<UTimedSnapCameraModifier>(Camera->AddNewCameraModifier(UTimedSnapCameraModifier::StaticClass())) : nullptr;
		USlowDownCameraModifier* Slowing = Case.bSlowDownRunning ? Cast<USlowDownCameraModifier>(Camera->AddNewCameraModifier(USlowDownCameraModifier::StaticClass())) : nullptr;

		Weapons->StartAiming();

		EXPECT_TRUE(Rifle->bIsAiming) << "the aiming itself always runs";
		EXPECT_EQ(Count<UTimedSnapCameraModifier>(), (Case.bExpectSnap || Case.bTimedSnapRunning) ? 1 : 0);
		if (UTimedSnapCameraModifier* Snap = Find<UTimedSnapCameraModifier>(); Snap && Case.bExpectSnap)
		{
			EXPECT_TRUE(Snap->bIsSnapping);
			EXPECT_FLOAT_EQ(Snap->SnapSpeed, 50.0f);
			EXPECT_FLOAT_EQ(Snap->SnapTimeLeft, 0.5f);
			EXPECT_NEAR(Snap->SnapTargetLocation.X, TargetPoint.X, 1e-3);
			EXPECT_NEAR(Snap->SnapTargetLocation.Y, TargetPoint.Y, 1e-3);
		}
		if (Running)
		{
			EXPECT_FALSE(Running->bIsSnapping) << "the running snap was not restarted";
		}
		EXPECT_EQ(Count<USlowDownCameraModifier>(), (Case.bExpectSlowDown || Case.bSlowDownRunning) ? 1 : 0);
		if (USlowDownCameraModifier* SlowDown = Find<USlowDownCameraModifier>())
		{
			// A running one keeps what it had; a new one gets the re-aim settings.
			EXPECT_FLOAT_EQ(SlowDown->SlowDownStrength, Slowing ? 0.0f : 2.0f);
			EXPECT_FLOAT_EQ(SlowDown->SlowDownTimeLeft, Slowing ? 0.0f : 1.0f);
			EXPECT_FLOAT_EQ(SlowDown->MaxSlowDownAngle, Slowing ? 0.0f : 0.3f);
		}
		EXPECT_FLOAT_EQ(Magnetism->MagnetismStrength, Case.bExpectAimedMagnetism ? 0.1f : 0.7f);
	}
}

// The snap aims at the target mesh's aim bone while the aim input is held, else at its hip bone,
// whatever height the controller last took.
TEST_F(FPlayerAimAssistTest, SnapHeightFollowsTheAimBone)
{
	AAimAssistTestTarget* Target = SpawnTargetAhead(2);
	ASSERT_NE(Target, nullptr);
	USkeletalMeshComponent* Body = Target->GetMesh();
	ASSERT_EQ(Controller->GetAimAssistTargetMesh(), Body);
	const double HipHeight = Body->GetSocketLocation(Player->AimAssistSnapBoneHip).Z;
	const double HeadHeight = Body->GetSocketLocation(Player->AimAssistSnapBoneAim).Z;
	ASSERT_GT(HeadHeight - HipHeight, 10.0);
	Controller->AimAssistDeviation = 0.0f;
	for (const bool bAimInputHeld : {true, false})
	{
		SCOPED_TRACE(bAimInputHeld ? "aim held" : "hip");
		ClearOnDemandModifiers();
		Rifle->bIsAiming = false;
		Player->bAimInputHeld = bAimInputHeld;
		Weapons->StartAiming();
		const UTimedSnapCameraModifier* Snap = Find<UTimedSnapCameraModifier>();
		ASSERT_NE(Snap, nullptr);
		EXPECT_NEAR(Snap->SnapTargetLocation.Z, bAimInputHeld ? HeadHeight : HipHeight, 1e-3);
	}
	Player->bAimInputHeld = false;
}

// Stopping aim takes off the plain snap but lets the timed snaps run, and weakens the magnetism.
TEST_F(FPlayerAimAssistTest, StoppingAimRemovesOnlyThePlainSnapAndWeakensMagnetism)
{
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	Weapons->MagnetismUnaimedMultiplier = 0.5f;
	Magnetism->MagnetismStrength = 0.1f;
	Camera->AddNewCameraModifier(USnapCameraModifier::StaticClass());
	Camera->AddNewCameraModifier(UTimedSnapCameraModifier::StaticClass());
	Rifle->bIsAiming = true;
	Weapons->StopAiming();
	EXPECT_FALSE(Rifle->bIsAiming);
	EXPECT_EQ(Count<USnapCameraModifier>(), 0);
	EXPECT_EQ(Count<UTimedSnapCameraModifier>(), 1);
	EXPECT_FLOAT_EQ(Magnetism->MagnetismStrength, 0.05f);

	// A weapon that is not aiming has nothing to stop.
	Camera->AddNewCameraModifier(USnapCameraModifier::StaticClass());
	Weapons->StopAiming();
	EXPECT_EQ(Count<USnapCameraModifier>(), 1);
	EXPECT_FLOAT_EQ(Magnetism->MagnetismStrength, 0.05f);
}

// Each shot of one trigger hold snaps 0.5 slower, down to 0.01 at the 32nd; letting go of the
// trigger starts over. The rifle's own shot event drives it.
TEST_F(FPlayerAimAssistTest, ShotSnapSlowsDownShotByShotAndResetsWithTheTrigger)
{
	// The component binds at equip; here by hand.
	Rifle->OnShotTaken.AddUObject(Weapons, &UFPPWeaponComponent::OnRifleShotTaken);
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	Controller->AimAssistDeviation = 0.05f;
	auto ShootAndReadSnapSpeed = [this]() {
		ClearOnDemandModifiers();
		Rifle->Shoot();
		const UTimedSnapCameraModifier* Snap = Find<UTimedSnapCameraModifier>();
		return Snap ? Snap->SnapSpeed : -1.0f;
	};
	TArray<float> Speeds;
	for (int32 Shot = 1; Shot <= 33; ++Shot)
	{
		Speeds.Add(ShootAndReadSnapSpeed());
	}
	EXPECT_FLOAT_EQ(Speeds[0], 15.5f);
	EXPECT_FLOAT_EQ(Speeds[1], 15.0f);
	EXPECT_FLOAT_EQ(Speeds[30], 0.5f);
	EXPECT_FLOAT_EQ(Speeds[31], 0.01f);
	EXPECT_FLOAT_EQ(Speeds[32], 0.01f);
	const UTimedSnapCameraModifier* Snap = Find<UTimedSnapCameraModifier>();
	ASSERT_NE(Snap, nullptr);
	EXPECT_FLOAT_EQ(Snap->SnapTimeLeft, 10.0f);

	// A shot while the last shot's snap still turns adds none.
	Rifle->Shoot();
	EXPECT_EQ(Count<UTimedSnapCameraModifier>(), 1);

	Weapons->StopShooting(false);
	EXPECT_FLOAT_EQ(Weapons->ShootingSnapDecrease, 0.0f);
	EXPECT_FLOAT_EQ(ShootAndReadSnapSpeed(), 15.5f);

	// An aim passing beside the target (shot threshold 0.1) gets no snap, but the burst still counts.
	Controller->AimAssistDeviation = 0.1f;
	EXPECT_FLOAT_EQ(ShootAndReadSnapSpeed(), -1.0f);
	EXPECT_FLOAT_EQ(Weapons->ShootingSnapDecrease, 1.0f);
}

// Each shot kicks the player's view through the camera's recoil modifier with the row's ranges,
// unless the row has no recoil.
TEST_F(FPlayerAimAssistTest, ShotsKickTheViewWithTheRowsRecoil)
{
	URecoilCameraModifier* Recoil = Find<URecoilCameraModifier>();
	ASSERT_NE(Recoil, nullptr);
	FFPPRifleParameters& Row = Rifle->FPPWeaponConfig;
	Row.RecoilPitchMin = Row.RecoilPitchMax = 2.0f;
	Row.RecoilYawMin = Row.RecoilYawMax = -1.0f;
	Row.FirstShotRecoilMultiplier = 1.5f;
	Row.RecoilTime = 0.125f;
	Row.RecoilCentreSpeed = 30.0f;

	Row.bUseRecoil = false;
	Rifle->Shoot();
	EXPECT_FALSE(Recoil->bIsRecoiling);

	Row.bUseRecoil = true;
	Rifle->Shoot();
	EXPECT_TRUE(Recoil->bIsRecoiling);
	EXPECT_FLOAT_EQ(Recoil->RecoilPitchSpeed, 16.0f);
	EXPECT_FLOAT_EQ(Recoil->RecoilYawSpeed, -8.0f);
	EXPECT_FLOAT_EQ(Recoil->FirstShotRecoilMultiplier, 1.5f);
	EXPECT_FLOAT_EQ(Recoil->CentreSpeed, 30.0f);
}

// Aiming in while the rifle keeps firing changes to the aiming shoot montage; aiming out goes back
// to the hip loop, at once after a short aim and once the aiming montage has nearly blended out
// after a full one.
TEST_F(FPlayerAimAssistTest, FiringThroughAnAimChangesBetweenTheShootMontages)
{
	int32 Restarts = 0;
	Weapons->OnShootAnimationRestart.AddLambda([&Restarts]() { ++Restarts; });

	// A stop after this shot keeps the montages as they are.
	Rifle->bIsShooting = true;
	Rifle->bStopRequested = true;
	Weapons->StartAiming();
	EXPECT_EQ(Restarts, 0);
	EXPECT_FALSE(Anim->Montage_IsPlaying(AimShoot));

	Rifle->bIsAiming = false;
	Rifle->bStopRequested = false;
	Aiming->SetAimingAnimationInProgress(false);
	Weapons->StartAiming();
	EXPECT_EQ(Restarts, 1);
	EXPECT_TRUE(Anim->Montage_IsPlaying(AimShoot));
	EXPECT_TRUE(Aiming->bAimingAnimationInProgress);

	struct FCase
	{
		const char* Name;
		float AimProgress;
		bool bLoopAtOnce;
	};
	// The aiming montage blends out over a quarter of the progress in seconds; the loop comes in
	// 0.1 s before that ends.
	const FCase Cases[] = {
		{"short aim: at once", 0.2f, true},
		{"full aim: 0.15 s later", 1.0f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Anim->Montage_Stop(0.0f);
		UPawnFunctionLibrary::PlayAnimMontage(Player, AimShoot);
		Rifle->bIsAiming = true;
		SetAimProgress(Case.AimProgress);
		Aiming->SetAimingAnimationInProgress(false);
		Weapons->StopAiming();
		EXPECT_FALSE(Rifle->bIsAiming);
		EXPECT_TRUE(Aiming->bAimingAnimationInProgress);
		EXPECT_EQ(Anim->Montage_IsPlaying(HipShoot), Case.bLoopAtOnce);
		if (!Case.bLoopAtOnce)
		{
			World->Step(6);
			EXPECT_FALSE(Anim->Montage_IsPlaying(HipShoot)) << "not before 0.15 s";
			World->Step(4);
		}
		EXPECT_TRUE(Anim->Montage_IsPlaying(HipShoot));
		EXPECT_EQ(Anim->Montage_GetCurrentSection(HipShoot), FName(TEXT("loop")));
	}

	// An aim-out that ends before the wait brings the loop in at once.
	Anim->Montage_Stop(0.0f);
	Rifle->bIsAiming = true;
	SetAimProgress(1.0f);
	Weapons->StopAiming();
	ASSERT_FALSE(Anim->Montage_IsPlaying(HipShoot));
	Aiming->OnAimOutFinished.Broadcast();
	EXPECT_TRUE(Anim->Montage_IsPlaying(HipShoot));
	EXPECT_FALSE(World->GetWorld()->GetTimerManager().IsTimerActive(Weapons->ShootLoopTimer));
}

// Aiming out without firing restarts the rifle's shooting only while the last shoot montage is in
// its loop or its end.
TEST_F(FPlayerAimAssistTest, AimingOutAfterFiringRestartsTheShootingFromTheLoopOrTheEnd)
{
	int32 Restarts = 0;
	Weapons->OnShootAnimationRestart.AddLambda([&Restarts]() { ++Restarts; });
	struct FCase
	{
		const TCHAR* Section;
		bool bRestart;
	};
	const FCase Cases[] = {{TEXT("start"), false}, {TEXT("loop"), true}, {TEXT("end"), true}, {nullptr, false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Section ? TCHAR_TO_UTF8(Case.Section) : "no montage");
		Anim->Montage_Stop(0.0f);
		if (Case.Section)
		{
			UPawnFunctionLibrary::PlayAnimMontage(Player, HipShoot, 1.0f, NAME_None, FName(Case.Section));
			ASSERT_EQ(Anim->Montage_GetCurrentSection(HipShoot), FName(Case.Section));
		}
		Restarts = 0;
		Rifle->bIsAiming = true;
		Weapons->StopAiming();
		EXPECT_EQ(Restarts, Case.bRestart ? 1 : 0);
	}
}

// An aim request needs a weapon that is free to aim; staring at a friendly keeps it down. A request
// that goes through cuts a running shoot montage short.
TEST_F(FPlayerAimAssistTest, AimRequestsAreRefusedWhileTheWeaponIsBusy)
{
	struct FCase
	{
		const char* Name;
		TFunction<void()> Arrange;
		bool bExpectRequest;
		bool bExpectAiming;
		bool bExpectMontageCut;
	};
	const FCase Cases[] = {
		{"free", [] {}, true, true, true},
		{"no weapon", [this] { Weapons->CurrentWeapon = nullptr; }, false, false, false},
		{"locked out by no-weapon mode", [this] { Weapons->bLockedWeaponInactive = true; }, false, false, false},
		{"staring at a friendly", [this] { Weapons->bStaringAtFriendly = true; Rifle->bIsAiming = true; }, true, false, false},
		{"equip animation", [this] { Weapons->bEquipAnimationPlaying = true; }, true, false, false},
		{"melee pending", [this] { Weapons->bMeleePending = true; }, true, false, false},
		{"unequipping", [this] { Weapons->SetWeaponEquipState(EWeaponEquipState::Unequipping); }, true, false, false},
		{"a switch waits for the aim-out", [this] { Aiming->AimState = 4; }, true, false, false},
		// Past the holder's own refusals; the base then finds the weapon busy.
		{"reloading", [this] { Rifle->bIsReloading = true; }, true, false, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Weapons->CurrentWeapon = Rifle;
		Weapons->SetWeaponEquipState(EWeaponEquipState::Equipped);
		Weapons->bWantsToAim = false;
		Weapons->bLockedWeaponInactive = Weapons->bStaringAtFriendly = Weapons->bEquipAnimationPlaying = Weapons->bMeleePending = false;
		Rifle->bIsAiming = Rifle->bIsReloading = false;
		Aiming->AimState = 0;
		Anim->Montage_Stop(0.0f);
		UPawnFunctionLibrary::PlayAnimMontage(Player, HipShoot);
		Case.Arrange();

		Weapons->RequestAiming();

		EXPECT_EQ(Weapons->bWantsToAim, Case.bExpectRequest);
		EXPECT_EQ(Rifle->bIsAiming, Case.bExpectAiming);
		EXPECT_EQ(Anim->Montage_IsPlaying(HipShoot), !Case.bExpectMontageCut);
	}
	Rifle->bIsReloading = false;

	// A shotgun takes no aim while its own shoot animation still runs on the weapon.
	AShotgunWeapon* Shotgun = World->Spawn<AShotgunWeapon>();
	ASSERT_TRUE(Shotgun && Shotgun->WeaponMesh);
	Shotgun->AssignWeaponComponent(Weapons);
	Shotgun->WeaponMesh->SetSkeletalMesh(Load<USkeletalMesh>(TEXT("/Test/PlayerAimAssist/SK_AimAssistBody")));
	Shotgun->WeaponMesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	UAnimInstance* ShotgunAnim = Shotgun->WeaponMesh->GetAnimInstance();
	ASSERT_NE(ShotgunAnim, nullptr);
	Weapons->CurrentWeapon = Shotgun;
	Shotgun->WeaponMeshShootAnim = HipShoot;
	ShotgunAnim->Montage_Play(HipShoot);
	Weapons->RequestAiming();
	EXPECT_TRUE(Weapons->bWantsToAim);
	EXPECT_FALSE(Shotgun->bIsAiming);
	ShotgunAnim->Montage_Stop(0.0f);
	Weapons->RequestAiming();
	EXPECT_TRUE(Shotgun->bIsAiming);
	Weapons->CurrentWeapon = Rifle;
}

// Staring at a friendly longer than the staring time lowers the weapon out of the aim; looking away
// while alive lifts it again and resumes a wanted aim, unless no-weapon mode keeps the weapon down.
TEST_F(FPlayerAimAssistTest, StaringAtAFriendlyInterruptsTheAimUntilThePlayerLooksAway)
{
	AAimAssistTestTarget* Friend = SpawnTargetAhead(1);
	ASSERT_NE(Friend, nullptr);
	// Close enough for the cover component's friendly distance.
	Friend->SetActorLocation(OnView(200.0));
	UGlobalFunctionLibrary::SetUsingController(Controller, false);
	World->Step(3);
	ASSERT_EQ(Player->GetFriendlyUnderCrosshair(), Friend);

	struct FCase
	{
		const char* Name;
		bool bNoWeaponMode;
		bool bDead;
		bool bExpectStaring;
		bool bExpectAimResumed;
	};
	const FCase Cases[] = {
		{"looking away", false, false, false, true},
		{"looking away in no-weapon mode", true, false, false, false},
		{"looking away dead", false, true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A frame looking elsewhere starts the stare from nothing.
		Controller->AimingTarget = nullptr;
		Player->UpdateFriendlyUnderCrosshair();
		Weapons->HideWeaponWhenLookingAtFriendly(Frame);
		ASSERT_FLOAT_EQ(Weapons->GetFriendlyStareTime(), 0.0f);
		Controller->AimingTarget = Friend;
		Player->UpdateFriendlyUnderCrosshair();
		ASSERT_EQ(Player->GetFriendlyUnderCrosshair(), Friend);
		Weapons->bWantsToAim = true;
		Rifle->bIsAiming = true;
		Aiming->bAimActive = true;
		Aiming->bAimBlendFinished = true;
		// Just under the staring time of half a second the aim holds; just over, it goes.
		for (int32 Step = 0; Step < 29; ++Step)
		{
			Weapons->HideWeaponWhenLookingAtFriendly(Frame);
		}
		EXPECT_FALSE(Weapons->bStaringAtFriendly);
		EXPECT_TRUE(Aiming->bAimActive);
		Weapons->HideWeaponWhenLookingAtFriendly(Frame);
		Weapons->HideWeaponWhenLookingAtFriendly(Frame);
		EXPECT_TRUE(Weapons->bStaringAtFriendly);
		EXPECT_FALSE(Aiming->bAimActive) << "the aiming blend was interrupted";
		// The weapon's own per-frame step lets go of the aim while staring.
		Weapons->StopAiming();
		ASSERT_FALSE(Rifle->bIsAiming);

		Weapons->bNoWeaponMode = Case.bNoWeaponMode;
		const float Health = Player->HealthComponent->Health;
		if (Case.bDead)
		{
			Player->HealthComponent->Health = 0.0f;
		}
		Controller->AimingTarget = nullptr;
		Player->UpdateFriendlyUnderCrosshair();
		Weapons->HideWeaponWhenLookingAtFriendly(Frame);
		EXPECT_EQ(Weapons->bStaringAtFriendly, Case.bExpectStaring);
		EXPECT_EQ(Rifle->bIsAiming, Case.bExpectAimResumed);
		EXPECT_EQ(Weapons->GetFriendlyStareTime() > 0.0f, Case.bDead);
		Player->HealthComponent->Health = Health;
		Weapons->bNoWeaponMode = false;
		Weapons->bStaringAtFriendly = false;
		if (Case.bDead)
		{
			// Alive again, looking away clears what death kept.
			Weapons->HideWeaponWhenLookingAtFriendly(Frame);
			EXPECT_FLOAT_EQ(Weapons->GetFriendlyStareTime(), 0.0f);
		}
	}
}

// The rifle sways against the look input, harder from the hip than aimed, never beyond its largest
// deviation, and comes back to where it started once the look rests; the view moves the other way.
TEST_F(FPlayerAimAssistTest, TheRifleSwaysWithinItsBoundsAndComesBack)
{
	USkeletalMeshComponent* Arms = Player->GetMesh();
	UMyCameraComponent* View = Player->Camera;
	ASSERT_TRUE(Arms && View);
	const FVector Start = Arms->GetRelativeLocation();
	const FVector ViewStart = View->GetRelativeLocation();
	Weapons->InitialMeshLocation = Start;
	FFPPRifleParameters& Row = Rifle->FPPWeaponConfig;
	Row.MaxSwayDeviation = 1.0f;
	ASSERT_LT(FMath::Abs(Start.X), 0.5) << "the bound is about the arms' own place";

	auto Sway = [&](float Turn, float LookUp, int32 Frames) {
		Player->LastTurnInput = Turn;
		Player->LastLookUpInput = LookUp;
		for (int32 Step = 0; Step < Frames; ++Step)
		{
			Weapons->UpdateWeaponSway(Frame);
		}
	};
	auto Reset = [&]() {
		Arms->SetRelativeLocation(Start);
		View->SetRelativeLocation(ViewStart);
		Weapons->SwayVelocity = FVector::ZeroVector;
	};

	// Turning right pushes the arms back along X (against the yaw) and sideways against the pitch.
	Sway(1.0f, 0.0f, 1);
	EXPECT_LT(Arms->GetRelativeLocation().X, Start.X);
	EXPECT_NEAR(Arms->GetRelativeLocation().Y, Start.Y, 1e-6);
	EXPECT_NEAR(Arms->GetRelativeLocation().Z, Start.Z, 1e-6);
	EXPECT_GT(View->GetRelativeLocation().X, ViewStart.X) << "the view goes the other way";
	const double FirstStep = Start.X - Arms->GetRelativeLocation().X;

	// Held for long, the sway stays within its largest deviation, on the arms and on the view.
	Sway(1.0f, -1.0f, 120);
	EXPECT_NEAR(Arms->GetRelativeLocation().X, -1.0, 1e-6);
	EXPECT_NEAR(View->GetRelativeLocation().X, 1.0, 1e-6);
	EXPECT_GT(Arms->GetRelativeLocation().Y, Start.Y) << "looking down pushes the arms to the side";

	// Once the look rests, the arms settle back where they started and the view on its own place.
	Sway(0.0f, 0.0f, 240);
	EXPECT_TRUE(Arms->GetRelativeLocation().Equals(Start, 1e-3)) << *Arms->GetRelativeLocation().ToString();
	EXPECT_NEAR(View->GetRelativeLocation().X, 0.0, 1e-3);
	EXPECT_NEAR(View->GetRelativeLocation().Y, 0.0, 1e-3);

	// Aimed the sway is the aimed one (60 against 40 from the hip); off or without a rifle, none.
	Reset();
	Aiming->bAimActive = true;
	Aiming->bAimBlendFinished = true;
	Sway(1.0f, 0.0f, 1);
	EXPECT_NEAR(Start.X - Arms->GetRelativeLocation().X, FirstStep * 60.0 / 40.0, 1e-6);
	Aiming->bAimActive = false;

	struct FCase
	{
		const char* Name;
		bool bRowSways;
		bool bNoWeaponMode;
		bool bRifle;
	};
	const FCase Still[] = {
		{"row without sway", false, false, true},
		{"no-weapon mode", true, true, true},
		{"not a player rifle", true, false, false},
	};
	ARifle* Plain = World->Spawn<ARifle>();
	for (const FCase& Case : Still)
	{
		SCOPED_TRACE(Case.Name);
		Reset();
		Row.bSwayWeapon = Case.bRowSways;
		Weapons->bNoWeaponMode = Case.bNoWeaponMode;
		Weapons->CurrentWeapon = Case.bRifle ? static_cast<AWeapon*>(Rifle) : Plain;
		Sway(1.0f, 1.0f, 10);
		EXPECT_EQ(Arms->GetRelativeLocation(), Start);
		EXPECT_EQ(View->GetRelativeLocation(), ViewStart);
	}
	Row.bSwayWeapon = true;
	Weapons->bNoWeaponMode = false;
	Weapons->CurrentWeapon = Rifle;
}

// The blueprint player aims in along its aiming curves (their range read at begin play), holds a
// grenade in its right hand and previews throws with its trajectory template; its content loads
// without a problem.
TEST(PlayerAimAssistContent, TheBlueprintPlayerCarriesItsAimingCurvesGrenadeHandAndTrajectory)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/MAP_StartingMap");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const AFPPCharacter* Player = Cast<AFPPCharacter>(World.GetPlayerController()->GetPawn());
	ASSERT_NE(Player, nullptr);
	ASSERT_EQ(Player->GetClass()->GetName(), TEXT("BP_PlayerCharacter_C"));

	const UAimingComponent* Aiming = Player->AimingComponent;
	ASSERT_NE(Aiming, nullptr);
	EXPECT_EQ(Aiming->AimingCurve, FContentLoader::Get().LoadAsset<UCurveFloat>(TEXT("/Game/Characters/Player/C_PlayerAimingSpeed")));
	EXPECT_EQ(Aiming->AimingCurveScoped, FContentLoader::Get().LoadAsset<UCurveFloat>(TEXT("/Game/Characters/Player/C_PlayerAimingSpeedScoped")));
	ASSERT_NE(Aiming->AimingCurve, nullptr);
	EXPECT_FLOAT_EQ(Aiming->CurveMinTime, 0.0f);
	EXPECT_FLOAT_EQ(Aiming->CurveMaxTime, 0.3f);

	const UFPPWeaponComponent* Weapons = Player->WeaponComponent;
	ASSERT_NE(Weapons, nullptr);
	EXPECT_TRUE(Player->GetMesh()->DoesSocketExist(Weapons->GrenadeSocketName)) << *Weapons->GrenadeSocketName.ToString();
	EXPECT_EQ(Weapons->ParticleSystem, FContentLoader::Get().LoadAsset<UParticleSystem>(TEXT("/Game/Characters/Player/P_PlayerGrenadeTrajectory")));
	ASSERT_NE(Weapons->ParticleSystem, nullptr);

	for (const TCHAR* Package : {TEXT("/Game/Characters/Player/BP_PlayerCharacter"), TEXT("/Game/Characters/Player/C_PlayerAimingSpeed"),
			 TEXT("/Game/Characters/Player/C_PlayerAimingSpeedScoped"), TEXT("/Game/Characters/Player/P_PlayerGrenadeTrajectory")})
	{
		const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(Package);
		EXPECT_TRUE(Errors.IsEmpty()) << Package << ": " << *(Errors.IsEmpty() ? FString() : Errors[0].Property + TEXT(": ") + Errors[0].Problem);
	}
}
