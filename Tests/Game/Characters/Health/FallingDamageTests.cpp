// Falling damage on real falls: characters drop through the collision world under the engine's
// character movement and land on a floor; the share of health lost by landing speed, the landing
// reactions by speed band, the landing montage that holds a player's input, and kill volumes.

#include "CharactersTestTypes.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "AudioDevice.h"
#include "Characters/Components/Health/FallingDamageComponent.h"
#include "Characters/Components/Health/FallingKillComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Logging/OnScreenMessages.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "ScopedMountPoint.h"
#include "Sound/SoundBase.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace FallingDamageTestsPrivate
{
// The capsule's centre above the feet (half height 88 plus the walking gap).
constexpr double CentreAboveFeet = 90.15;

template<class T>
T* LoadFixture(const TCHAR* Name)
{
	T* Loaded = LoadObject<T>(nullptr, *(FString(TEXT("/Test/Characters/")) + Name));
	EXPECT_NE(Loaded, nullptr) << Name;
	return Loaded;
}
}

class FFallingDamageTest : public ::testing::Test
{
protected:
	void SetUp() override { NewWorld(FTestWorldOptions::WithoutPlayer()); }

	void NewWorld(const FTestWorldOptions& Options)
	{
		MountTestFixtureContent();
		World.Reset();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		// The floor's top at 0, a pit from X 1000 to 1400 whose bottom is at -1000.
		AddBlock(FVector(-500.0, 0.0, -50.0), FVector(1500.0, 1000.0, 50.0));
		AddBlock(FVector(1200.0, 0.0, -1050.0), FVector(200.0, 1000.0, 50.0));
		if (!Listener)
		{
			Listener = NewObject<UCharacterEventsTestListener>();
			Listener->AddToRoot();
		}
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		World.Reset();
		FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
	}

	void AddBlock(const FVector& Centre, const FVector& Extent)
	{
		ACharactersTestBlock* Block = World->Spawn<ACharactersTestBlock>(ACharactersTestBlock::StaticClass(), FTransform(Centre));
		ASSERT_NE(Block, nullptr);
		Block->Box->SetBoxExtent(Extent);
	}

	// A character whose feet are at Feet, listened to.
	AFallingTestCharacter* AddCharacter(const FVector& Feet)
	{
		AFallingTestCharacter* Character = World->Spawn<AFallingTestCharacter>(AFallingTestCharacter::StaticClass(),
			FTransform(Feet + FVector(0.0, 0.0, FallingDamageTestsPrivate::CentreAboveFeet)));
		EXPECT_NE(Character, nullptr);
		if (Character)
		{
			UFallingDamageComponent* FallingDamage = Character->FallingDamage;
			FallingDamage->OnFallingDamageTaken.AddDynamic(Listener, &UCharacterEventsTestListener::OnFallingDamageTaken);
			FallingDamage->OnLandingAnimationBegin.AddDynamic(Listener, &UCharacterEventsTestListener::OnLandingAnimationBegin);
			FallingDamage->OnLandingAnimationFinished.AddDynamic(Listener, &UCharacterEventsTestListener::OnLandingAnimationFinished);
		}
		return Character;
	}

	// Gives the character a mesh of a few bones with a plain anim instance, tagged for the effects.
	static UAnimInstance* GiveMesh(ACharacter* Character)
	{
		USkeletalMeshComponent* Mesh = Character->GetMesh();
		Mesh->SetSkeletalMesh(FallingDamageTestsPrivate::LoadFixture<USkeletalMesh>(TEXT("SK_Faller")));
		Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
		Mesh->ComponentTags.Add(FName(TEXT("LandingFx")));
		return Mesh->GetAnimInstance();
	}

	// Falls at a steady vertical speed (no gravity), so the landing speed is exactly Speed.
	static void FallSteadily(ACharacter* Character, double Speed)
	{
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Movement->GravityScale = 0.f;
		Movement->SetMovementMode(MOVE_Falling);
		Movement->Velocity = FVector(0.0, 0.0, Speed);
	}

	// Steps until the character stands on something again, then two frames for the component.
	void StepUntilLanded(ACharacter* Character, double LimitSeconds = 4.0)
	{
		const int32 Limit = int32(LimitSeconds * 60.0);
		World->Step(1);
		for (int32 Frame = 0; Frame < Limit && !Character->GetCharacterMovement()->IsMovingOnGround(); ++Frame)
		{
			World->Step(1);
		}
		EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround()) << *Character->GetName();
		World->Step(2);
	}

	TUniquePtr<FTestWorld> World;
	UCharacterEventsTestListener* Listener = nullptr;
};

TEST_F(FFallingDamageTest, LandingSpeedTakesItsShareOfMaxHealth)
{
	struct FCase
	{
		double Speed;
		float ExpectedHealth;
		bool bCounted;
	};
	// MaxHealth 1000, the defaults -600 and -1500: 1000 / 1500 of it at -1000, all of it from -1500.
	const FCase Cases[] = {
		{-1000.0, 1000.f - 1000.f * 1000.f / 1500.f, true},
		{-2000.0, 0.f, true},
		{-1500.0, 0.f, true},
		{-601.0, 1000.f - 1000.f * 601.f / 1500.f, true},
		{-599.0, 1000.f, false},
		{-300.0, 1000.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Speed);
		NewWorld(FTestWorldOptions::WithoutPlayer());
		Listener->FallingVelocities.Reset();
		FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
		AFallingTestCharacter* Character = AddCharacter(FVector(0.0, 0.0, 300.0));
		ASSERT_NE(Character, nullptr);
		EXPECT_FLOAT_EQ(Character->Health->Health, 1000.f);
		FallSteadily(Character, Case.Speed);
		World->Step(3);
		EXPECT_EQ(Character->FallingDamage->IsFallingFast(), Case.bCounted);
		StepUntilLanded(Character);

		EXPECT_NEAR(Character->Health->Health, Case.ExpectedHealth, 0.05f);
		EXPECT_EQ(Character->Health->IsDead(), Case.ExpectedHealth <= 0.f);
		EXPECT_FALSE(Character->FallingDamage->IsFallingFast());
		if (Case.bCounted)
		{
			ASSERT_EQ(Listener->FallingVelocities.Num(), 1);
			EXPECT_FLOAT_EQ(Listener->FallingVelocities[0], float(Case.Speed));
			// The landing speed is posted on screen as it is.
			const FString Expected = FString::Printf(TEXT("Falling Velocity: %f"), float(Case.Speed));
			bool bPosted = false;
			for (const FOnScreenDebugMessage& Message : FOnScreenDebugMessages::Get().GetMessages())
			{
				bPosted |= Message.Text == Expected;
			}
			EXPECT_TRUE(bPosted) << *Expected;
		}
		else
		{
			EXPECT_TRUE(Listener->FallingVelocities.IsEmpty());
			EXPECT_EQ(FOnScreenDebugMessages::Get().Num(), 0);
		}
	}
}

TEST_F(FFallingDamageTest, AFallUnderGravityHurtsByTheSpeedReachedAndSwitchesOff)
{
	// Dropped from 500 above the floor: about 990 units per second at landing.
	AFallingTestCharacter* Hurt = AddCharacter(FVector(0.0, 0.0, 500.0));
	// The same drop without falling damage: the event, but no damage.
	AFallingTestCharacter* Spared = AddCharacter(FVector(300.0, 0.0, 500.0));
	ASSERT_TRUE(Hurt && Spared);
	Spared->FallingDamage->bIsTakingFallingDamage = false;
	Spared->FallingDamage->bDebugInfo = false;
	StepUntilLanded(Hurt);
	StepUntilLanded(Spared);

	ASSERT_EQ(Listener->FallingVelocities.Num(), 2);
	const float Speed = Listener->FallingVelocities[0];
	EXPECT_LT(Speed, -900.f);
	EXPECT_GT(Speed, -1000.f);
	EXPECT_NEAR(Hurt->Health->Health, 1000.f - 1000.f * Speed / -1500.f, 0.05f);
	EXPECT_TRUE(Hurt->Health->IsAlive());
	EXPECT_FLOAT_EQ(Spared->Health->Health, 1000.f);
}

TEST_F(FFallingDamageTest, ReactionsComeFromTheBandThatHoldsTheSpeedExclusively)
{
	using namespace FallingDamageTestsPrivate;
	UAnimMontage* Soft = LoadFixture<UAnimMontage>(TEXT("AM_Land"));
	UAnimMontage* Hard = LoadFixture<UAnimMontage>(TEXT("AM_LandHard"));
	UParticleSystem* Dust = LoadFixture<UParticleSystem>(TEXT("P_LandingDust"));
	USoundBase* Thud = LoadFixture<USoundBase>(TEXT("S_LandingThud"));
	ASSERT_TRUE(Soft && Hard && Dust && Thud);
	struct FCase
	{
		double Speed;
		UAnimMontage* Expected;
	};
	// -1200 and -900 are on the bands' bounds and fall in neither.
	const FCase Cases[] = {{-1000.0, Soft}, {-1500.0, Hard}, {-1200.0, nullptr}, {-900.0, nullptr}, {-4000.0, nullptr}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Speed);
		NewWorld(FTestWorldOptions::WithoutPlayer());
		Listener->LandingBegins = 0;
		Listener->FallingVelocities.Reset();
		AFallingTestCharacter* Character = AddCharacter(FVector(0.0, 0.0, 300.0));
		ASSERT_NE(Character, nullptr);
		UAnimInstance* Anim = GiveMesh(Character);
		ASSERT_NE(Anim, nullptr);
		UFallingDamageComponent* FallingDamage = Character->FallingDamage;
		// Reactions only: the character is not hurt.
		FallingDamage->bIsTakingFallingDamage = false;
		FFallingDamageTakenDetails SoftBand;
		SoftBand.MinThresshold = -1200.f;
		SoftBand.MaxThreshold = -900.f;
		SoftBand.MontageOnDamageTaken = Soft;
		SoftBand.ParticleAndSoundAttachComponentTag = FName(TEXT("LandingFx"));
		SoftBand.ParticleOnDamageTaken = Dust;
		SoftBand.SoundOnDamageTaken = Thud;
		FFallingDamageTakenDetails HardBand;
		HardBand.MinThresshold = -3000.f;
		HardBand.MaxThreshold = -1200.f;
		HardBand.MontageOnDamageTaken = Hard;
		FallingDamage->DamageTakenDetails = {SoftBand, HardBand};
		FAudioDevice* Audio = FAudioDevice::GetForWorld(World->GetWorld());
		ASSERT_NE(Audio, nullptr);
		Audio->ClearPlayedSounds();

		FallSteadily(Character, Case.Speed);
		StepUntilLanded(Character);
		EXPECT_EQ(Listener->FallingVelocities.Num(), 1);
		EXPECT_FLOAT_EQ(Character->Health->Health, 1000.f);
		EXPECT_EQ(Anim->GetCurrentActiveMontage(), Case.Expected);
		EXPECT_EQ(Listener->LandingBegins, Case.Expected ? 1 : 0);

		// Dust and the thud belong to the soft band, on the tagged mesh.
		USkeletalMeshComponent* Mesh = Character->GetMesh();
		int32 DustOnMesh = 0;
		for (USceneComponent* Child : Mesh->GetAttachChildren())
		{
			const UParticleSystemComponent* Effect = Cast<UParticleSystemComponent>(Child);
			DustOnMesh += Effect && Effect->Template == Dust ? 1 : 0;
		}
		int32 Thuds = 0;
		for (const FAudioPlayedSound& Played : Audio->GetPlayedSounds())
		{
			if (Played.Sound == Thud)
			{
				++Thuds;
				EXPECT_TRUE(Played.Location.Equals(Mesh->GetComponentLocation(), 60.0));
			}
		}
		EXPECT_EQ(DustOnMesh, Case.Expected == Soft ? 1 : 0);
		EXPECT_EQ(Thuds, Case.Expected == Soft ? 1 : 0);
	}
}

TEST_F(FFallingDamageTest, LandingMontageHoldsAPlayersInputUntilItEnds)
{
	using namespace FallingDamageTestsPrivate;
	UAnimMontage* Land = LoadFixture<UAnimMontage>(TEXT("AM_Land"));
	ASSERT_NE(Land, nullptr);
	struct FCase
	{
		bool bBlockInput;
		bool bPlayer;
		bool bInputHeld;
	};
	const FCase Cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "block " << Case.bBlockInput << " player " << Case.bPlayer);
		NewWorld(FTestWorldOptions());
		Listener->LandingBegins = 0;
		Listener->LandingFinishes = 0;
		AFallingTestCharacter* Character = AddCharacter(FVector(0.0, 0.0, 300.0));
		ASSERT_NE(Character, nullptr);
		UAnimInstance* Anim = GiveMesh(Character);
		ASSERT_NE(Anim, nullptr);
		APlayerController* Player = World->GetPlayerController();
		ASSERT_NE(Player, nullptr);
		if (Case.bPlayer)
		{
			Player->Possess(Character);
			ASSERT_EQ(Character->GetController(), Player);
		}
		UFallingDamageComponent* FallingDamage = Character->FallingDamage;
		FallingDamage->bBlockInputOnDamageTakenMontage = Case.bBlockInput;
		FFallingDamageTakenDetails Band;
		Band.MinThresshold = -3000.f;
		Band.MaxThreshold = -600.f;
		Band.MontageOnDamageTaken = Land;
		FallingDamage->DamageTakenDetails.Add(Band);
		EXPECT_TRUE(Character->InputEnabled());

		FallSteadily(Character, -1000.0);
		StepUntilLanded(Character);
		EXPECT_TRUE(Anim->Montage_IsPlaying(Land));
		EXPECT_EQ(Listener->LandingBegins, 1);
		EXPECT_EQ(Character->InputEnabled(), !Case.bInputHeld);

		// Another montage ending does not give the input back.
		Anim->OnMontageEnded.Broadcast(LoadFixture<UAnimMontage>(TEXT("AM_LandHard")), false);
		EXPECT_EQ(Character->InputEnabled(), !Case.bInputHeld);

		// The half-second montage ends: the input is back and the end is announced.
		World->AdvanceSeconds(0.6);
		EXPECT_FALSE(Anim->Montage_IsPlaying(Land));
		EXPECT_TRUE(Character->InputEnabled());
		EXPECT_EQ(Listener->LandingFinishes, Case.bInputHeld ? 1 : 0);
	}
}

class FFallingKillTest : public FFallingDamageTest
{
protected:
	// Over the pit, reaching 150 up from its bottom at -1000.
	AKillVolumeTestActor* AddKillVolume()
	{
		AKillVolumeTestActor* Volume = World->Spawn<AKillVolumeTestActor>(AKillVolumeTestActor::StaticClass(), FTransform(FVector(1200.0, 0.0, -850.0)));
		EXPECT_NE(Volume, nullptr);
		if (Volume)
		{
			Volume->Box->SetBoxExtent(FVector(190.0, 900.0, 150.0));
		}
		return Volume;
	}

	// A drop of 400 into the pit (about 885 units per second): 59 % of its health on its own.
	AFallingTestCharacter* AddPitCharacter(double Y)
	{
		return AddCharacter(FVector(1200.0, Y, -600.0));
	}

	// Steps until the character is inside the volume, still falling.
	void StepUntilInside(AKillVolumeTestActor* Volume, ACharacter* Character)
	{
		for (int32 Frame = 0; Frame < 120 && !Volume->Box->IsOverlappingActor(Character); ++Frame)
		{
			World->Step(1);
		}
		EXPECT_TRUE(Volume->Box->IsOverlappingActor(Character));
	}
};

TEST_F(FFallingKillTest, LandingInsideKillsAtOnceWithTheInstantKillReaction)
{
	using namespace FallingDamageTestsPrivate;
	UAnimMontage* Death = LoadFixture<UAnimMontage>(TEXT("AM_LandHard"));
	AKillVolumeTestActor* Volume = AddKillVolume();
	AFallingTestCharacter* Character = AddPitCharacter(0.0);
	ASSERT_TRUE(Volume && Character && Death);
	UAnimInstance* Anim = GiveMesh(Character);
	Character->FallingDamage->InstantKillDamageTakenDetails.MontageOnDamageTaken = Death;
	FFallingDamageTakenDetails Band;
	Band.MinThresshold = -3000.f;
	Band.MaxThreshold = -600.f;
	Band.MontageOnDamageTaken = LoadFixture<UAnimMontage>(TEXT("AM_Land"));
	Character->FallingDamage->DamageTakenDetails.Add(Band);

	StepUntilInside(Volume, Character);
	EXPECT_EQ(Volume->Kill->GetTrackedFallingDamage(), Character->FallingDamage.Get());
	EXPECT_TRUE(Character->FallingDamage->bInstantKill);
	EXPECT_TRUE(Character->Health->IsAlive());
	StepUntilLanded(Character);

	EXPECT_FLOAT_EQ(Character->Health->Health, 0.f);
	EXPECT_TRUE(Character->Health->IsDead());
	ASSERT_EQ(Listener->FallingVelocities.Num(), 1);
	EXPECT_LT(Listener->FallingVelocities[0], -600.f);
	EXPECT_GT(Listener->FallingVelocities[0], -1000.f);
	EXPECT_EQ(Anim->GetCurrentActiveMontage(), Death);
}

TEST_F(FFallingKillTest, OnlyTheFirstToArriveIsTrackedUntilItLeaves)
{
	AKillVolumeTestActor* Volume = AddKillVolume();
	// Both fall at once; the lower one arrives first, the higher one is inside before it lands.
	AFallingTestCharacter* First = AddPitCharacter(-300.0);
	AFallingTestCharacter* Second = AddCharacter(FVector(1200.0, 300.0, -500.0));
	ASSERT_TRUE(Volume && First && Second);
	StepUntilInside(Volume, First);
	StepUntilInside(Volume, Second);
	ASSERT_TRUE(First->GetCharacterMovement()->IsFalling());
	EXPECT_EQ(Volume->Kill->GetTrackedFallingDamage(), First->FallingDamage.Get());
	EXPECT_TRUE(First->FallingDamage->bInstantKill);
	EXPECT_FALSE(Second->FallingDamage->bInstantKill);

	StepUntilLanded(First);
	StepUntilLanded(Second);
	EXPECT_TRUE(First->Health->IsDead());
	// The second takes the plain falling damage of its drop.
	EXPECT_TRUE(Second->Health->IsAlive());
	EXPECT_LT(Second->Health->Health, 1000.f);
	// The death switched the first one's collision off, so it left the volume; the second was
	// inside already and is not taken up. The next arrival is tracked.
	EXPECT_EQ(Volume->Kill->GetTrackedFallingDamage(), nullptr);
	EXPECT_FALSE(First->FallingDamage->bInstantKill);
	AFallingTestCharacter* Third = AddPitCharacter(0.0);
	ASSERT_NE(Third, nullptr);
	StepUntilInside(Volume, Third);
	EXPECT_EQ(Volume->Kill->GetTrackedFallingDamage(), Third->FallingDamage.Get());
	EXPECT_TRUE(Third->FallingDamage->bInstantKill);

	// Leaving the volume before landing clears the mark.
	Third->SetActorLocation(FVector(-500.0, 0.0, 300.0));
	World->Step(1);
	EXPECT_EQ(Volume->Kill->GetTrackedFallingDamage(), nullptr);
	EXPECT_FALSE(Third->FallingDamage->bInstantKill);
	StepUntilLanded(Third);
	EXPECT_TRUE(Third->Health->IsAlive());
}

TEST_F(FFallingKillTest, SwitchingTheVolumeOffSparesTheTrackedCharacter)
{
	AKillVolumeTestActor* Volume = AddKillVolume();
	AFallingTestCharacter* Character = AddPitCharacter(0.0);
	ASSERT_TRUE(Volume && Character);
	// Held inside the volume, in the air, while the volume is switched.
	StepUntilInside(Volume, Character);
	FallSteadily(Character, 0.0);
	ASSERT_TRUE(Character->FallingDamage->bInstantKill);
	Volume->Kill->Deactivate();
	EXPECT_FALSE(Character->FallingDamage->bInstantKill);
	Volume->Kill->Activate();
	EXPECT_TRUE(Character->FallingDamage->bInstantKill);
	Volume->Kill->Deactivate();
	EXPECT_EQ(Volume->Kill->GetTrackedFallingDamage(), Character->FallingDamage.Get());

	FallSteadily(Character, -1000.0);
	StepUntilLanded(Character);
	EXPECT_NEAR(Character->Health->Health, 1000.f - 1000.f * 1000.f / 1500.f, 0.05f);

	// Once it is out, a switched-off volume tracks the next arrival without marking it, until it is
	// switched on again.
	Character->SetActorLocation(FVector(-500.0, 0.0, 100.0));
	World->Step(1);
	AFallingTestCharacter* Late = AddPitCharacter(300.0);
	ASSERT_NE(Late, nullptr);
	StepUntilInside(Volume, Late);
	EXPECT_EQ(Volume->Kill->GetTrackedFallingDamage(), Late->FallingDamage.Get());
	EXPECT_FALSE(Late->FallingDamage->bInstantKill);
	Volume->Kill->Activate();
	EXPECT_TRUE(Late->FallingDamage->bInstantKill);
}
