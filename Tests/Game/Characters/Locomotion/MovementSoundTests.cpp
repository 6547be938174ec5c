// Movement sounds and AI noises of the base movement: one asynchronous floor trace finds the
// physical surface under the character, the surface's entry or the defaults give the sound
// (played where the trace hit) and the loudness (reported as the owner's noise); one trace at a
// time, nested disabling, and which movement modes may emit.

#include "MovementTestTypes.h"

#include "AudioDevice.h"
#include "Components/PawnNoiseEmitterComponent.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "Sound/SoundWave.h"

class FMovementSoundTest : public FMovementTest
{
protected:
	void SetUp() override
	{
		FMovementTest::SetUp();
		auto MakeSound = [this](const TCHAR* Name)
		{
			USoundWave* Sound = NewObject<USoundWave>(GetTransientPackage(), Name);
			Sound->AddToRoot();
			Rooted.Add(Sound);
			return Sound;
		};
		DefaultWalk = MakeSound(TEXT("S_DefaultWalk"));
		DefaultSprint = MakeSound(TEXT("S_DefaultSprint"));
		DefaultJump = MakeSound(TEXT("S_DefaultJump"));
		Gravel = MakeSound(TEXT("S_GravelWalk"));
		Metal = MakeSound(TEXT("S_MetalWalk"));
		Ignored = MakeSound(TEXT("S_IgnoredWalk"));
		Audio = FAudioDevice::GetForWorld(World->GetWorld());
		ASSERT_NE(Audio, nullptr);
	}

	void TearDown() override
	{
		for (UObject* Object : Rooted)
		{
			Object->RemoveFromRoot();
		}
		FMovementTest::TearDown();
	}

	// A tile 2 units thick on the floor, its top at Z 2, of the given surface.
	void AddTile(double X, EPhysicalSurface Surface)
	{
		UPhysicalMaterial* Material = NewObject<UPhysicalMaterial>(GetTransientPackage());
		Material->SurfaceType = Surface;
		Material->AddToRoot();
		Rooted.Add(Material);
		AddFloor(FVector(X, 0.0, 1.0), FVector(100.0, 100.0, 1.0), Material);
	}

	// A character standing at X with the sounds and noises of the tests.
	AMovementTestCharacter* AddWalker(double X, double FeetZ = 2.0)
	{
		AMovementTestCharacter* Character = AddCharacter<AMovementTestCharacter>(FVector(X, 0.0, FeetZ));
		if (!Character)
		{
			return nullptr;
		}
		UMovementTestBaseMovement* Movement = Character->GetMovement();
		FMovementSoundAndNoise& Defaults = Movement->DefaultSoundAndNoise;
		Defaults.WalkSound = DefaultWalk;
		Defaults.SprintSound = DefaultSprint;
		Defaults.JumpStartSound = DefaultJump;
		Defaults.WalkNosie = 0.3f;
		Defaults.SprintNosie = 0.6f;
		Defaults.JumpStartNosie = 0.2f;
		auto Entry = [](uint8 Surface, bool bSound, USoundWave* Walk, bool bNoise, float WalkNoise)
		{
			FMovementSoundAndNoise Result;
			Result.SurfaceType = Surface;
			Result.bOverrideSound = bSound;
			Result.WalkSound = Walk;
			Result.bOverrideNoise = bNoise;
			Result.WalkNosie = WalkNoise;
			return Result;
		};
		Movement->SoundAndNoisePerSurface = {
			// The default surface never looks at the list.
			Entry(SurfaceType_Default, true, Ignored, true, 0.95f),
			Entry(SurfaceType1, true, Gravel, false, 0.8f),
			Entry(SurfaceType2, false, Metal, true, 0.7f),
			// Only the first entry of a surface counts.
			Entry(SurfaceType2, true, Ignored, true, 0.9f),
		};
		return Character;
	}

	// Frames until the trace has answered.
	void WaitForTrace() { World->Step(3); }

	TArray<FAudioPlayedSound> PlayedBy(USoundBase* Sound) const
	{
		TArray<FAudioPlayedSound> Result;
		for (const FAudioPlayedSound& Played : Audio->GetPlayedSounds())
		{
			if (!Sound || Played.Sound == Sound)
			{
				Result.Add(Played);
			}
		}
		return Result;
	}

	static float LastNoise(const AMovementTestCharacter* Character) { return Character->NoiseEmitter->GetLastNoiseVolume(true); }

	TArray<UObject*> Rooted;
	USoundWave* DefaultWalk = nullptr;
	USoundWave* DefaultSprint = nullptr;
	USoundWave* DefaultJump = nullptr;
	USoundWave* Gravel = nullptr;
	USoundWave* Metal = nullptr;
	USoundWave* Ignored = nullptr;
	FAudioDevice* Audio = nullptr;
};

TEST_F(FMovementSoundTest, SurfaceUnderTheCharacterChoosesSoundAndNoiseSeparately)
{
	AddTile(1000.0, SurfaceType1);
	AddTile(2000.0, SurfaceType2);
	AddTile(3000.0, SurfaceType3);
	AddTile(4000.0, SurfaceType_Default);
	struct FCase
	{
		const TCHAR* Name;
		double X;
		USoundWave* Sound;
		float Noise;
	};
	const FCase Cases[] = {
		{TEXT("gravel: its sound, the default noise"), 1000.0, Gravel, 0.3f},
		{TEXT("metal: the default sound, its noise"), 2000.0, DefaultWalk, 0.7f},
		{TEXT("a surface without an entry"), 3000.0, DefaultWalk, 0.3f},
		{TEXT("the default surface"), 4000.0, DefaultWalk, 0.3f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AMovementTestCharacter* Character = AddWalker(Case.X);
		ASSERT_NE(Character, nullptr);
		Settle(Character);
		Audio->ClearPlayedSounds();
		Character->GetMovement()->EmitMovementSoundAndNoise(EMovementNoiseType::Walk, 0.4f);
		WaitForTrace();
		const TArray<FAudioPlayedSound> Played = PlayedBy(nullptr);
		ASSERT_EQ(Played.Num(), 1);
		EXPECT_EQ(Played[0].Sound, Case.Sound);
		EXPECT_FLOAT_EQ(Played[0].VolumeMultiplier, 0.4f);
		EXPECT_FLOAT_EQ(Played[0].PitchMultiplier, 1.f);
		// Where the trace met the tile under the capsule.
		EXPECT_TRUE(Played[0].Location.Equals(FVector(Case.X, 0.0, 2.0), 0.1)) << *Played[0].Location.ToString();
		EXPECT_FLOAT_EQ(LastNoise(Character), Case.Noise);
		EXPECT_GT(Character->NoiseEmitter->GetLastNoiseTime(true), 0.f);
	}
}

TEST_F(FMovementSoundTest, OneTraceAtATimeAnswersForTheNewestRequest)
{
	AMovementTestCharacter* Character = AddWalker(0.0, 0.0);
	ASSERT_NE(Character, nullptr);
	Settle(Character);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	Audio->ClearPlayedSounds();
	Movement->EmitMovementSoundAndNoise(EMovementNoiseType::Walk, 0.5f);
	Movement->EmitMovementSoundAndNoise(EMovementNoiseType::Sprint, 0.8f);
	WaitForTrace();
	TArray<FAudioPlayedSound> Played = PlayedBy(nullptr);
	ASSERT_EQ(Played.Num(), 1);
	EXPECT_EQ(Played[0].Sound, DefaultSprint);
	EXPECT_FLOAT_EQ(Played[0].VolumeMultiplier, 0.8f);
	EXPECT_FLOAT_EQ(LastNoise(Character), 0.6f);

	// Answered: the next request traces again.
	Movement->EmitMovementSoundAndNoise(EMovementNoiseType::Walk, 1.f);
	WaitForTrace();
	EXPECT_EQ(PlayedBy(DefaultWalk).Num(), 1);

	// A late answer to a trace that is no longer the pending one is dropped, hit or not.
	FTraceDatum Stale;
	FHitResult Hit;
	Hit.bBlockingHit = true;
	Hit.Location = Character->GetActorLocation();
	Stale.OutHits.Add(Hit);
	Movement->OnMovementSoundTraceDone(FTraceHandle(1, 7, false), Stale);
	EXPECT_EQ(PlayedBy(DefaultWalk).Num(), 1);

	// A type without a sound or loudness plays and reports nothing.
	Audio->ClearPlayedSounds();
	Movement->EmitMovementSoundAndNoise(EMovementNoiseType::CrouchWalk, 1.f);
	WaitForTrace();
	EXPECT_EQ(PlayedBy(nullptr).Num(), 0);
}

TEST_F(FMovementSoundTest, NothingBelowTheCharacterPlaysNothingAndDoesNotBlockTheNext)
{
	// Walking in the air, 1000 above the floor: the 200-unit trace finds nothing.
	AMovementTestCharacter* Character = AddWalker(0.0, 1000.0);
	ASSERT_NE(Character, nullptr);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	Movement->MovementMode = MOVE_Walking;
	Audio->ClearPlayedSounds();
	Movement->EmitMovementSoundAndNoise(EMovementNoiseType::Walk, 1.f);
	WaitForTrace();
	EXPECT_EQ(PlayedBy(nullptr).Num(), 0);
	// Down on the floor the next request is traced.
	Character->SetActorLocation(FVector(0.0, 0.0, CentreAboveFeet));
	Movement->MovementMode = MOVE_Walking;
	Movement->EmitMovementSoundAndNoise(EMovementNoiseType::Walk, 1.f);
	WaitForTrace();
	EXPECT_EQ(PlayedBy(DefaultWalk).Num(), 1);
}

TEST_F(FMovementSoundTest, DisablingNestsAndNeverGoesBelowZero)
{
	AMovementTestCharacter* Character = AddWalker(0.0, 0.0);
	ASSERT_NE(Character, nullptr);
	Settle(Character);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	auto Emits = [this, Movement]()
	{
		Audio->ClearPlayedSounds();
		Movement->EmitMovementSoundAndNoise(EMovementNoiseType::Walk, 1.f);
		WaitForTrace();
		return PlayedBy(DefaultWalk).Num() == 1;
	};
	// Enabling at 0 stays at 0: one disable is then enough.
	Movement->EnableMovementSoundAndNoise(true);
	EXPECT_EQ(Movement->MovementSoundDisableCount, 0);
	EXPECT_TRUE(Emits());
	Movement->EnableMovementSoundAndNoise(false);
	EXPECT_FALSE(Emits());
	Movement->EnableMovementSoundAndNoise(false);
	Movement->EnableMovementSoundAndNoise(true);
	EXPECT_FALSE(Emits());
	EXPECT_EQ(Movement->MovementSoundDisableCount, 1);
	Movement->EnableMovementSoundAndNoise(true);
	EXPECT_TRUE(Emits());
	EXPECT_FLOAT_EQ(LastNoise(Character), 0.3f);
}

TEST_F(FMovementSoundTest, OnlyGroundModesEmitAndAJumpStartWhileFalling)
{
	struct FCase
	{
		EMovementMode Mode;
		EMovementNoiseType Type;
		bool bPlays;
	};
	const FCase Cases[] = {
		{MOVE_Walking, EMovementNoiseType::Walk, true},
		{MOVE_NavWalking, EMovementNoiseType::Sprint, true},
		{MOVE_Falling, EMovementNoiseType::JumpStart, true},
		{MOVE_Falling, EMovementNoiseType::Walk, false},
		{MOVE_Swimming, EMovementNoiseType::Walk, false},
		{MOVE_Flying, EMovementNoiseType::JumpStart, false},
		{MOVE_None, EMovementNoiseType::Walk, false},
	};
	AMovementTestCharacter* Character = AddWalker(0.0, 0.0);
	ASSERT_NE(Character, nullptr);
	Settle(Character);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "mode " << int32(Case.Mode) << " type " << int32(Case.Type));
		Audio->ClearPlayedSounds();
		// The mode at the moment of the request decides; the character is back on its feet for the trace.
		Movement->MovementMode = Case.Mode;
		Movement->EmitMovementSoundAndNoise(Case.Type, 1.f);
		Movement->MovementMode = MOVE_Walking;
		WaitForTrace();
		EXPECT_EQ(PlayedBy(nullptr).Num(), Case.bPlays ? 1 : 0);
	}
}
