// The dash on the player of a running world: the charge measured by its timer and released by
// hand or at the end of the force curve, the launch at the curve's speed for the time held, the
// cooldown committed at the release (from the game's cooldown effect, as long as the player's
// DashCooldown attribute), the refusal in the air, the extra weight of an airborne dash with the
// second commit on landing, and the sounds, shakes, montage and shooting block of the charge.

#include "DashShieldTestFixture.h"
#include "TestAnimationAssets.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/SkeletalMesh.h"
#include "Player/Context/PlayerContextPreset.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/FPPWeaponComponent.h"

namespace DashShieldTest
{
namespace
{
// 1200 at no charge up to 2400 after 0.6 s.
UCurveFloat* ForceCurve()
{
	static UCurveFloat* Curve = nullptr;
	if (!Curve)
	{
		Curve = NewObject<UCurveFloat>(GetTransientPackage(), TEXT("C_DashShieldTestForce"));
		Curve->AddToRoot();
		Curve->FloatCurve.AddKey(0.f, 1200.f);
		Curve->FloatCurve.AddKey(0.6f, 2400.f);
	}
	return Curve;
}

UClass* DashClass(const TFunction<void(UDashShieldTestDash&)>& Configure = nullptr)
{
	return AbilityClass<UDashShieldTestDash>([&](UDashShieldTestDash& Dash)
	{
		Dash.CooldownGameplayEffectClass = DashCooldown();
		Dash.DashForceCurve = ForceCurve();
		Dash.MinSpeed = 300.f;
		Dash.MultiplierOfWeightDuringDashInAir = 1.f;
		if (Configure)
		{
			Configure(Dash);
		}
	});
}
}

class FDashTest : public FDashShieldTest
{
protected:
	void SetUp() override
	{
		FDashShieldTest::SetUp();
		if (!HasFatalFailure())
		{
			ASSERT_NE(DashCooldown(), nullptr);
			SetAttribute(UAttributeSetBase::GetDashCooldownAttribute(), 2.f);
			Gravity = Movement->GravityScale;
		}
	}

	UDashShieldTestDash* GiveDash(UClass* Class)
	{
		Handle = Give(Class, UMyAbilitySystemComponent::DashInputId);
		return Instance<UDashShieldTestDash>(Handle);
	}

	// Steps until Done holds (at most Seconds); the frames it took.
	int32 StepUntil(const TFunction<bool()>& Done, double Seconds = 3.0)
	{
		int32 Frames = 0;
		while (!Done() && Frames < int32(Seconds / Frame))
		{
			World->Step();
			++Frames;
		}
		return Frames;
	}

	FGameplayAbilitySpecHandle Handle;
	float Gravity = 1.f;
};

// The launch speed is the curve's value at the time held: a release by hand after 19 frames, the
// automatic release when the curve's 0.6 s are used up, or a late release by hand when the
// automatic one is switched off. Nothing is committed at the press; the release commits the
// cooldown once, and a dash that stays on the ground commits nothing more.
TEST_F(FDashTest, TheReleaseLaunchesAtTheCurvesSpeedForTheTimeHeldAndCommitsOnce)
{
	const struct
	{
		const TCHAR* Name;
		bool bReleaseOnMaxForce;
		int32 HeldFrames;
		float ChargeTime;
		// The frame of the automatic release, 0 for none: the first whose timer tick is past 0.6 s.
		int32 EndsByItselfAt;
	} Cases[] = {
		// A timer set between frames starts counting on the next one: 19 frames hold 18.
		{TEXT("released by hand after 19 frames"), true, 19, 18.f / 64.f, 0},
		{TEXT("held past the curve's end"), true, 60, 0.6f, 40},
		{TEXT("held past the end without the automatic release"), false, 60, 0.6f, 0},
	};
	for (const auto& Case : Cases)
	{
		PlaceAt(FVector(-1500.0, 0.0, 0.0));
		UDashShieldTestDash* Dash = GiveDash(DashClass([&](UDashShieldTestDash& Definition) { Definition.bReleaseChargeOnMaxForce = Case.bReleaseOnMaxForce; }));
		ASSERT_NE(Dash, nullptr) << Case.Name;
		EXPECT_EQ(Dash->AbilityInputId, 0) << Case.Name;
		EXPECT_FLOAT_EQ(Dash->GetMaxChargeDuration(), 0.6f) << Case.Name;
		Commits = 0;
		const int32 EventsBefore = SkillEvents().Num();

		Abilities->DashInputPressed();
		ASSERT_TRUE(Dash->IsActive()) << Case.Name;
		EXPECT_TRUE(Dash->IsCharging()) << Case.Name;
		EXPECT_EQ(Commits, 0) << Case.Name << ": nothing is committed at the press";
		EXPECT_FLOAT_EQ(CooldownLeft(Dash), 0.f) << Case.Name;
		ASSERT_EQ(SkillEvents().Num(), EventsBefore + 1) << Case.Name;
		EXPECT_EQ(SkillEvents().Last(), TEXT("dash")) << Case.Name;

		const FVector Start = Player->GetActorLocation();
		FVector Launch = FVector::ZeroVector;
		int32 EndedAt = 0;
		for (int32 Held = 1; Held <= Case.HeldFrames; ++Held)
		{
			World->Step();
			if (!Dash->IsActive() && EndedAt == 0)
			{
				// Timers run after the movement: the launch waits for the next frame.
				EndedAt = Held;
				Launch = Movement->PendingLaunchVelocity;
			}
		}
		EXPECT_EQ(EndedAt, Case.EndsByItselfAt) << Case.Name;
		EXPECT_EQ(Dash->IsCharging(), Case.EndsByItselfAt == 0) << Case.Name;
		Abilities->DashInputReleased();
		if (Case.EndsByItselfAt == 0)
		{
			Launch = Movement->PendingLaunchVelocity;
		}
		EXPECT_FALSE(Dash->IsActive()) << Case.Name;
		EXPECT_NEAR(Dash->GetChargeTime(), Case.ChargeTime, 1e-4f) << Case.Name;
		EXPECT_NEAR(Launch.X, 1200.0 + 2000.0 * Case.ChargeTime, 0.5) << Case.Name;
		EXPECT_NEAR(Launch.Y, 0.0, 1e-3) << Case.Name;
		EXPECT_NEAR(Launch.Z, 0.0, 1e-3) << Case.Name;
		EXPECT_EQ(Commits, 1) << Case.Name;
		EXPECT_GT(CooldownLeft(Dash), 2.f - float(Case.HeldFrames - Case.EndsByItselfAt + 1) / 64.f) << Case.Name;

		bool bLeftTheGround = false;
		StepUntil([&] { bLeftTheGround |= !Movement->IsMovingOnGround(); return !Movement->IsDashLaunched(); });
		EXPECT_FALSE(Movement->IsDashLaunched()) << Case.Name << ": the dash is over";
		EXPECT_FALSE(bLeftTheGround) << Case.Name;
		EXPECT_GT(Player->GetActorLocation().X - Start.X, 40.0) << Case.Name;
		EXPECT_NEAR(Player->GetActorLocation().Y - Start.Y, 0.0, 1e-3) << Case.Name;
		EXPECT_EQ(Commits, 1) << Case.Name << ": a dash on the ground commits once";
		EXPECT_FLOAT_EQ(Movement->GravityScale, Gravity) << Case.Name;

		Abilities->ClearAbility(Handle);
		World->AdvanceSeconds(2.1);
	}
}

// Without a force curve the release plays the montage (stopping the one that played), commits and
// ends, and nothing launches.
TEST_F(FDashTest, WithoutACurveTheReleasePlaysTheMontageCommitsAndEndsWithoutALaunch)
{
	auto MakeMontage = [](const TCHAR* Name) { return MakeTestMontage(1.f, 0.f, FName(Name)); };
	USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage());
	Skeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	USkeletalMesh* Body = NewObject<USkeletalMesh>(GetTransientPackage());
	Body->SetSkeleton(Skeleton);
	TStrongObjectPtr<USkeletalMesh> KeepBody(Body);
	Player->GetMesh()->SetSkeletalMeshAsset(Body);
	Player->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	UAnimInstance* Anim = Player->GetMesh()->GetAnimInstance();
	ASSERT_NE(Anim, nullptr);
	UAnimMontage* DashMontage = MakeMontage(TEXT("AM_DashShieldTestDash"));
	UAnimMontage* Other = MakeMontage(TEXT("AM_DashShieldTestOther"));

	UDashShieldTestDash* Dash = GiveDash(DashClass([&](UDashShieldTestDash& Definition)
	{
		Definition.DashForceCurve = nullptr;
		Definition.DashAnim = DashMontage;
	}));
	ASSERT_NE(Dash, nullptr);
	EXPECT_FLOAT_EQ(Dash->GetMaxChargeDuration(), 0.f);
	Anim->Montage_Play(Other);
	ASSERT_TRUE(Anim->Montage_IsPlaying(Other));

	Abilities->DashInputPressed();
	World->Step(10);
	ASSERT_TRUE(Dash->IsActive()) << "no timer ends a charge without a curve";
	Abilities->DashInputReleased();
	EXPECT_FALSE(Dash->IsActive());
	EXPECT_TRUE(Anim->Montage_IsPlaying(DashMontage));
	EXPECT_FALSE(Anim->Montage_IsPlaying(Other));
	EXPECT_EQ(Commits, 1);
	EXPECT_GT(CooldownLeft(Dash), 1.9f);
	EXPECT_TRUE(Movement->PendingLaunchVelocity.IsZero());
	EXPECT_FALSE(Movement->IsDashLaunched());
	World->Step(4);
	EXPECT_NEAR(Movement->Velocity.Size(), 0.0, 1e-3);

	DashMontage->RemoveFromRoot();
	Other->RemoveFromRoot();
}

// A press in the air, or while the cooldown runs, starts nothing: no charge, no telemetry.
TEST_F(FDashTest, ThePressIsRefusedInTheAirAndOnCooldown)
{
	UDashShieldTestDash* Dash = GiveDash(DashClass());
	ASSERT_NE(Dash, nullptr);
	for (const bool bInTheAir : {true, false})
	{
		PlaceAt(FVector(-1500.0, 0.0, 0.0));
		if (bInTheAir)
		{
			Player->LaunchCharacter(FVector(0.0, 0.0, 600.0), true, true);
			World->Step(2);
			ASSERT_TRUE(Movement->IsFalling());
		}
		else
		{
			Abilities->ApplyGameplayEffectToSelf(DashCooldown()->GetDefaultObject<UGameplayEffect>(), 1.f, Abilities->MakeEffectContext());
			ASSERT_GT(CooldownLeft(Dash), 1.9f);
		}
		const int32 EventsBefore = SkillEvents().Num();
		Abilities->DashInputPressed();
		EXPECT_FALSE(Dash->IsActive()) << (bInTheAir ? "in the air" : "on cooldown");
		EXPECT_FALSE(Dash->IsCharging());
		EXPECT_EQ(SkillEvents().Num(), EventsBefore);
		Abilities->DashInputReleased();
		EXPECT_TRUE(Movement->PendingLaunchVelocity.IsZero());
		EXPECT_EQ(Commits, 0);
		World->AdvanceSeconds(2.1);
	}
}

// Walking off the ledge while charging: the player falls twice as heavy (sooner down), the charge
// is dropped so the release launches nothing, and the landing commits the cooldown, ends the
// ability and gives back the gravity scale it had. A later plain jump is its own again.
TEST_F(FDashTest, WalkingOffALedgeWhileChargingFallsHeavierAndCommitsOnLanding)
{
	UDashShieldTestDash* Dash = GiveDash(DashClass([](UDashShieldTestDash& Definition) { Definition.bReleaseChargeOnMaxForce = false; }));
	ASSERT_NE(Dash, nullptr);
	EXPECT_FLOAT_EQ(Dash->GetExtraFallGravity(), Gravity);
	PlaceAt(FVector(100.0, 0.0, 0.0));

	Abilities->DashInputPressed();
	ASSERT_TRUE(Dash->IsCharging());
	StepUntil([&] { Player->AddMovementInput(FVector::ForwardVector, 1.f); return Movement->IsFalling(); });
	ASSERT_TRUE(Movement->IsFalling());
	EXPECT_FLOAT_EQ(Movement->GravityScale, 2.f * Gravity);
	EXPECT_TRUE(Dash->IsExtraGravityApplied());
	EXPECT_FALSE(Dash->IsCharging());
	EXPECT_TRUE(Dash->IsActive());

	Abilities->DashInputReleased();
	EXPECT_TRUE(Movement->PendingLaunchVelocity.IsZero());
	EXPECT_EQ(Commits, 0);

	const int32 FallFrames = StepUntil([&] { return Movement->IsMovingOnGround(); });
	ASSERT_TRUE(Movement->IsMovingOnGround());
	// 600 down takes 1.1 s under the plain gravity, 0.78 s under twice that.
	EXPECT_LT(FallFrames, int32(0.9 / Frame));
	EXPECT_EQ(Commits, 1);
	EXPECT_GT(CooldownLeft(Dash), 1.95f);
	EXPECT_FALSE(Dash->IsActive());
	EXPECT_FALSE(Dash->IsExtraGravityApplied());
	EXPECT_FLOAT_EQ(Movement->GravityScale, Gravity);

	World->AdvanceSeconds(2.1);
	Player->LaunchCharacter(FVector(0.0, 0.0, 500.0), true, true);
	World->Step(2);
	ASSERT_TRUE(Movement->IsFalling());
	EXPECT_FLOAT_EQ(Movement->GravityScale, Gravity) << "a jump long after the dash is not heavier";
	StepUntil([&] { return Movement->IsMovingOnGround(); });
	EXPECT_EQ(Commits, 1) << "nor does it start the dash's cooldown";
	EXPECT_FLOAT_EQ(CooldownLeft(Dash), 0.f);
}

// A dash launched over the ledge falls twice as heavy and commits again on landing (its cooldown,
// shorter than the fall, starts over); the gravity scale comes back to what it was.
TEST_F(FDashTest, ADashThatLeavesTheGroundCommitsAgainOnLanding)
{
	SetAttribute(UAttributeSetBase::GetDashCooldownAttribute(), 0.25f);
	UDashShieldTestDash* Dash = GiveDash(DashClass());
	ASSERT_NE(Dash, nullptr);
	PlaceAt(FVector(190.0, 0.0, 0.0));

	Abilities->DashInputPressed();
	World->Step(40);
	ASSERT_FALSE(Dash->IsActive()) << "released at the curve's end";
	EXPECT_EQ(Commits, 1);
	EXPECT_FALSE(Dash->IsActive());
	StepUntil([&] { return Movement->IsFalling(); }, 1.0);
	ASSERT_TRUE(Movement->IsFalling());
	EXPECT_FLOAT_EQ(Movement->GravityScale, 2.f * Gravity);

	StepUntil([&] { return Movement->IsMovingOnGround(); });
	ASSERT_TRUE(Movement->IsMovingOnGround());
	EXPECT_EQ(Commits, 2);
	EXPECT_GT(CooldownLeft(Dash), 0.2f);
	EXPECT_FLOAT_EQ(Movement->GravityScale, Gravity);
}

// The charge sound and shake start at the press; the release stops both and starts its own; the
// end of the dash starts the landing shake. A preset without the weapon blocks shooting for the
// charge only.
TEST_F(FDashTest, TheChargeReleaseAndLandingHaveTheirSoundsShakesAndShootingBlock)
{
	USoundCue* ChargeCue = NewCue();
	USoundCue* ReleaseCue = NewCue();
	UClass* NoWeapon = UClass::CreateDerivedClass(UPlayerGameplayContextPreset::StaticClass(), GetTransientPackage(), TEXT("BP_DashShieldTestNoWeapon_C"));
	NoWeapon->AddToRoot();
	NoWeapon->GetDefaultObject<UPlayerGameplayContextPreset>()->bWeaponEnabled = false;
	UDashShieldTestDash* Dash = GiveDash(DashClass([&](UDashShieldTestDash& Definition)
	{
		Definition.ChargeSound.SoundToPlay = ChargeCue;
		Definition.ChargeSound.Volume = 1.f;
		Definition.ChargeSound.Pitch = 1.f;
		Definition.ReleaseSound.SoundToPlay = ReleaseCue;
		Definition.ReleaseSound.Volume = 1.f;
		Definition.ReleaseSound.Pitch = 1.f;
		Definition.ChargeCameraShake.Shake = UDashShieldTestChargeShake::StaticClass();
		Definition.ChargeCameraShake.Scale = 1.f;
		Definition.ReleaseCameraShake.Shake = UDashShieldTestReleaseShake::StaticClass();
		Definition.ReleaseCameraShake.Scale = 1.f;
		Definition.LandCameraShake.Shake = UDashShieldTestLandShake::StaticClass();
		Definition.LandCameraShake.Scale = 1.f;
		Definition.PlayerContextDuringDashCharge = NoWeapon;
	}));
	ASSERT_NE(Dash, nullptr);
	UFPPWeaponComponent* Weapons = Player->WeaponComponent;
	ASSERT_FALSE(Weapons->IsShootingBlocked());

	Abilities->DashInputPressed();
	World->Step();
	UCameraShakeBase* Charge = Dash->GetActiveCameraShake();
	ASSERT_NE(Charge, nullptr);
	EXPECT_TRUE(Charge->IsA<UDashShieldTestChargeShake>());
	EXPECT_TRUE(Charge->IsActive());
	ASSERT_NE(Dash->DashChargeAudio, nullptr);
	EXPECT_TRUE(Dash->DashChargeAudio->IsPlaying());
	EXPECT_EQ(Dash->DashChargeAudio->Sound, ChargeCue);
	EXPECT_GT(Plays(ChargeCue), 0);
	EXPECT_TRUE(Weapons->IsShootingBlocked());

	Abilities->DashInputReleased();
	EXPECT_FALSE(Weapons->IsShootingBlocked());
	EXPECT_FALSE(Charge->IsActive());
	UCameraShakeBase* Release = Dash->GetActiveCameraShake();
	ASSERT_NE(Release, nullptr);
	EXPECT_TRUE(Release->IsA<UDashShieldTestReleaseShake>());
	EXPECT_FALSE(Dash->DashChargeAudio->IsPlaying());
	ASSERT_NE(Dash->DashReleaseAudio, nullptr);
	EXPECT_TRUE(Dash->DashReleaseAudio->IsPlaying());
	EXPECT_EQ(Dash->DashReleaseAudio->Sound, ReleaseCue);

	StepUntil([&] { return !Movement->IsDashLaunched(); });
	ASSERT_FALSE(Movement->IsDashLaunched());
	EXPECT_FALSE(Release->IsActive());
	ASSERT_NE(Dash->GetActiveCameraShake(), nullptr);
	EXPECT_TRUE(Dash->GetActiveCameraShake()->IsA<UDashShieldTestLandShake>());

	ChargeCue->RemoveFromRoot();
	ReleaseCue->RemoveFromRoot();
}
}
