// The shock wave on the player of a running world: the activation with its montage, the weapon held
// lowered and the reload cancelled, the notify that sets the wave off; the sweep and the visibility
// traces that pick the hostile living enemies in sight; the stun with blinding, the stun animations
// and the after-effects; the lethal form with its beams, positions, forced death strategies, one
// victim particle per frame and beams that end after the last death; and two waves whose answers
// overlap.

#include "ShockWaveTestFixture.h"
#include "TestAnimationAssets.h"

#include "AI/Perception/AITargetsComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Locomotion/ALSAnimationPreset.h"
#include "Components/PointLightComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Components/CapsuleComponent.h"
#include "Misc/Optional.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "NiagaraComponent.h"
#include "Online/GameStatistics.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "UObject/UObjectIterator.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Damage/ShockwaveDamageType.h"

namespace ShockWaveTest
{
namespace
{
// A two-second sequence on the skeleton of the same one-bone mesh helper the enemies use, so their
// anim instances can play it. Rooting keeps garbage collection from taking it while only a test's
// local pointer refers to it.
UAnimSequence* NewStunSequence()
{
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	Sequence->SetSkeleton(MakeTestOneBoneMesh()->GetSkeleton());
	Sequence->SequenceLength = 2.f;
	Sequence->AddToRoot();
	return Sequence;
}

// Niagara components of that system still in the world.
TArray<UNiagaraComponent*> SystemsOf(const UNiagaraSystem* System)
{
	TArray<UNiagaraComponent*> Found;
	// The iterator walks the objects of the whole process, not of one world. Matching the asset
	// pointer is what narrows the result, so a test should pass a system it created itself.
	for (TObjectIterator<UNiagaraComponent> It; It; ++It)
	{
		if (IsValid(*It) && It->GetAsset() == System)
		{
			Found.Add(*It);
		}
	}
	return Found;
}
}

TEST_F(FShockWaveTest, ActivationPlaysTheMontageWithTheWeaponLoweredAndItsNotifySetsTheWaveOff)
{
	// The montage needs an anim instance to play on, so the player gets a mesh and a plain
	// instance before the ability is activated.
	Player->GetMesh()->SetSkeletalMeshAsset(MakeTestOneBoneMesh());
	Player->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	UAnimInstance* Anim = Player->GetMesh()->GetAnimInstance();
	ASSERT_NE(Anim, nullptr);
	UFPPWeaponComponent* Weapons = Player->FindComponentByClass<UFPPWeaponComponent>();
	ASSERT_NE(Weapons, nullptr);
	AShockWaveTestWeapon* Weapon = World->Spawn<AShockWaveTestWeapon>();
	ASSERT_NE(Weapon, nullptr);
	// Gives the activation something to undo and something to save: a reload in progress, and the
	// Equipped state that has to return once the wave has gone off.
	Weapon->bIsReloading = true;
	Weapons->OverriddenWeapon = Weapon;
	Weapons->SetWeaponEquipState(EWeaponEquipState::Equipped);
	// With a base cooldown of 10 s, the cooldown tag is still there to be seen right after
	// activation.
	Abilities->SetNumericAttributeBase(UAttributeSetBase::GetShockWaveCooldownAttribute(), 10.f);
	UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(Player);
	ASSERT_NE(Statistics, nullptr);

	ASSERT_TRUE(Abilities->TryActivateAbility(Handle));

	ASSERT_NE(Wave->ShockWaveAnim, nullptr);
	EXPECT_TRUE(Anim->Montage_IsPlaying(Wave->ShockWaveAnim));
	EXPECT_FALSE(Weapon->bIsReloading) << "the reload is cancelled";
	EXPECT_EQ(Weapons->GetWeaponEquipState(), EWeaponEquipState::Action);
	EXPECT_FLOAT_EQ(Weapons->ActionTimer, Wave->ShockWaveAnim->GetPlayLength()) << "lowered for the whole montage";
	// The instance is inactive from here on, yet the notify still has to set the wave off through
	// it. The delegate binding and the wave's own state therefore have to outlive the activation.
	EXPECT_FALSE(Wave->IsActive()) << "the ability ends at once";
	EXPECT_TRUE(Abilities->HasMatchingGameplayTag(FGameplayTag::RequestGameplayTag(TEXT("Cooldown.ShockWave"))));
	ASSERT_FALSE(Statistics->SentEvents.IsEmpty());
	const FString* Skill = Statistics->SentEvents.Last().StringFields.Find(TEXT("skill_used"));
	// A missing field turns into an empty string, so the check fails with a readable message
	// instead of dereferencing null.
	EXPECT_EQ(Skill ? *Skill : FString(), TEXT("shockwave"));
	EXPECT_EQ(Plays(TriggerCue), 0) << "nothing goes off before the notify";

	// The notify sits at 0.7 s of the montage.
	World->AdvanceSeconds(0.6);
	EXPECT_EQ(Plays(TriggerCue), 0);
	// 0.6 s and then 0.2 s put the two checks on either side of the notify: none at about 0.6 s,
	// one at about 0.8 s.
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Plays(TriggerCue), 1);
	EXPECT_EQ(Weapons->GetWeaponEquipState(), EWeaponEquipState::Equipped) << "the saved state is back";

	// The binding lasted for one notify only.
	Abilities->ShockwaveAnticipationEndDelegate.Broadcast();
	// Plays counts distinct game times. This broadcast comes about 0.1 s after the notify, so a
	// second trigger sound would raise the count to 2 and not merge with the first.
	EXPECT_EQ(Plays(TriggerCue), 1);
}

TEST_F(FShockWaveTest, PlainWaveBlindsTheHostileLivingEnemiesInSightUntilTheStunEnds)
{
	// One enemy per row. Setup, where given, changes the enemy after it has spawned and been
	// through a frame; bAffected is the expectation for both the blinded state and the senses
	// broadcasts.
	struct FCase
	{
		const TCHAR* Name;
		FVector Location;
		uint8 Team;
		TFunction<void(AShockWaveTestEnemy&)> Setup;
		bool bAffected;
	};
	// The wall spans Y from -200 to 200 at X = -250. The line to the enemy at (-500, 0) crosses it
	// at Y = 0 and is blocked. The line to the one at (-400, 600) passes X = -250 at Y = 375,
	// clear of the wall, so that row fails only because the capsule ignores the trace.
	SpawnWall(-250.0);
	const TArray<FCase> Cases = {
		{TEXT("in front"), FVector(300.0, 0.0, 0.0), ShockWaveTestTeams::Enemy, nullptr, true},
		{TEXT("to the side"), FVector(0.0, 500.0, 0.0), ShockWaveTestTeams::Enemy, nullptr, true},
		{TEXT("behind the wall"), FVector(-500.0, 0.0, 0.0), ShockWaveTestTeams::Enemy, nullptr, false},
		{TEXT("friendly"), FVector(300.0, 300.0, 0.0), ShockWaveTestTeams::Player, nullptr, false},
		{TEXT("immune"), FVector(300.0, -300.0, 0.0), ShockWaveTestTeams::Enemy,
			[](AShockWaveTestEnemy& Enemy) { Enemy.HealthComponent->DamageTypeImmunity.Add(UShockwaveDamageType::StaticClass()); }, false},
		{TEXT("dead"), FVector(0.0, -500.0, 0.0), ShockWaveTestTeams::Enemy,
			[](AShockWaveTestEnemy& Enemy) { Enemy.HealthComponent->Health = 0.f; }, false},
		{TEXT("out of range"), FVector(1500.0, 0.0, 0.0), ShockWaveTestTeams::Enemy, nullptr, false},
		{TEXT("its trace hits nothing"), FVector(-400.0, 600.0, 0.0), ShockWaveTestTeams::Enemy,
			[](AShockWaveTestEnemy& Enemy) { Enemy.GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Visibility, ECR_Ignore); }, false},
	};
	TArray<AShockWaveTestEnemy*> Enemies;
	for (const FCase& Case : Cases)
	{
		Enemies.Add(SpawnEnemy(Case.Location, Case.Team));
		ASSERT_NE(Enemies.Last(), nullptr);
	}
	World->Step();
	for (int32 Index = 0; Index < Cases.Num(); ++Index)
	{
		if (Cases[Index].Setup)
		{
			Cases[Index].Setup(*Enemies[Index]);
		}
	}
	// Subscribed after the setups and just before the wave, so an entry in SensesBlocked comes
	// from the wave and a missing entry means no broadcast at all.
	ListenToSensesBlocked(Enemies);
	// The first enemy sees the player: blinded, it loses eye contact.
	UAITargetsComponent* Targets = Enemies[0]->GetController()->FindComponentByClass<UAITargetsComponent>();
	ASSERT_NE(Targets, nullptr);
	Targets->SetNewTarget(Player, true, false, true, false);

	Wave->ExecuteShockWave();
	EXPECT_EQ(Plays(TriggerCue), 1);
	EXPECT_TRUE(Player->ShockWaveLight->IsVisible()) << "the flash";
	StepUntilTracesAnswered();
	for (int32 Index = 0; Index < Cases.Num(); ++Index)
	{
		SCOPED_TRACE(Cases[Index].Name);
		EXPECT_EQ(IsBlinded(Enemies[Index]), Cases[Index].bAffected);
		const bool* Blocked = SensesBlocked.Find(Enemies[Index]);
		// A null pointer (never broadcast) and a last value of false both count as unaffected
		// here. The check after the stun is stricter and demands that unaffected enemies have no
		// entry.
		EXPECT_EQ(Blocked != nullptr && *Blocked, Cases[Index].bAffected);
	}
	// Eye contact is lost at once; the target counts as unseen once the lost-target delay is over.
	const FTargetInfo* Seen = Targets->GetTargetInfoForActor(Player);
	ASSERT_NE(Seen, nullptr);
	EXPECT_TRUE(Seen->bLostEyeContactWithEnemy);
	// The flash began before the three frames already stepped, so a full FlashTime from here is
	// sure to run past its end.
	World->AdvanceSeconds(Wave->FlashTime);
	EXPECT_FALSE(Player->ShockWaveLight->IsVisible()) << "off after the flash time";

	// The stun runs from the traces' answer.
	World->AdvanceSeconds(Wave->StunTime - Wave->FlashTime - 0.1);
	Seen = Targets->GetTargetInfoForActor(Player);
	ASSERT_NE(Seen, nullptr);
	EXPECT_FALSE(Seen->bIsSeen);
	EXPECT_TRUE(IsBlinded(Enemies[0]));
	EXPECT_EQ(Plays(AfterCue1), 0);
	World->AdvanceSeconds(0.2);
	for (int32 Index = 0; Index < Cases.Num(); ++Index)
	{
		SCOPED_TRACE(Cases[Index].Name);
		EXPECT_FALSE(IsBlinded(Enemies[Index]));
		const bool* Blocked = SensesBlocked.Find(Enemies[Index]);
		// An affected enemy must have an entry whose last value is false, which proves its senses
		// were released by a broadcast. For the others, the entry has to be missing altogether.
		EXPECT_EQ(Blocked != nullptr, Cases[Index].bAffected);
		EXPECT_FALSE(Blocked && *Blocked);
	}
	EXPECT_EQ(Plays(AfterCue1), 1);
	EXPECT_EQ(Plays(AfterCue2), 1);
	EXPECT_EQ(Wave->GetRunningWaveCount(), 0);
}

TEST_F(FShockWaveTest, WithNoHostileInRangeOnlyTheSoundAndTheFlashHappen)
{
	// One enemy fails by team and the other by distance, so the sweep leaves nobody to trace.
	AShockWaveTestEnemy* Friend = SpawnEnemy(FVector(400.0, 0.0, 0.0), ShockWaveTestTeams::Player);
	AShockWaveTestEnemy* Far = SpawnEnemy(FVector(1500.0, 0.0, 0.0));
	ASSERT_TRUE(Friend && Far);
	World->Step();
	Wave->ExecuteShockWave();
	// Waits well past the moment a stun would have ended, so that the zero counts below mean the
	// after-effects never come, not that they are still due.
	World->AdvanceSeconds(Wave->StunTime + 1.0);
	EXPECT_EQ(Plays(TriggerCue), 1);
	EXPECT_FALSE(Player->ShockWaveLight->IsVisible());
	EXPECT_FALSE(IsBlinded(Friend));
	EXPECT_FALSE(IsBlinded(Far));
	EXPECT_EQ(Plays(AfterCue1), 0) << "no traces, so no stun and no after-effects";
	EXPECT_EQ(Plays(AfterCue2), 0);
	EXPECT_EQ(Wave->GetRunningWaveCount(), 0);
}

TEST_F(FShockWaveTest, StunAnimationFollowsTheSlotSwitchAndTheStance)
{
	// Which of the two sequences should play in the slot that the case selects. Nothing also means
	// that no other montage may be running.
	enum class EPlays { Standing, Crouching, Nothing };
	struct FCase
	{
		const TCHAR* Name;
		bool bOwnSlot;
		bool bCrouching;
		bool bStandingList;
		bool bCrouchingList;
		EPlays Expected;
	};
	// The fallback goes one way only. In the locomotion slot a standing enemy without standing
	// animations takes a crouching one, but a crouching enemy never takes a standing one. With its
	// own slot there is no fallback in either direction.
	const FCase Cases[] = {
		{TEXT("own slot, standing"), true, false, true, true, EPlays::Standing},
		{TEXT("own slot, crouching"), true, true, true, true, EPlays::Crouching},
		{TEXT("own slot, crouching without crouching animations"), true, true, true, false, EPlays::Nothing},
		{TEXT("own slot, standing without standing animations"), true, false, false, true, EPlays::Nothing},
		{TEXT("locomotion, standing"), false, false, true, true, EPlays::Standing},
		{TEXT("locomotion, standing without standing animations"), false, false, false, true, EPlays::Crouching},
		{TEXT("locomotion, crouching without crouching animations"), false, true, true, false, EPlays::Nothing},
	};
	static const FName StunSlot(TEXT("StunSlot"));
	Wave->AffectedEnemiesAnimPreset = UALSAnimationPreset::StaticClass();
	UAnimSequence* Standing = NewStunSequence();
	UAnimSequence* Crouching = NewStunSequence();
	TArray<AShockWaveTestEnemy*> Enemies;
	// Seven cases take the angles 0 to 270 degrees at a distance of 400, which leaves neighbours
	// about 306 apart.
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		// On a ring, so no enemy stands in another's line.
		Enemies.Add(SpawnEnemy(FRotator(0.0, 45.0 * Index, 0.0).Vector() * 400.0));
		ASSERT_NE(Enemies.Last(), nullptr);
	}
	World->Step();
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		const FCase& Case = Cases[Index];
		UAiHealthComponent* Health = Enemies[Index]->HealthComponent;
		Health->bUseDifferentSlotForStunAnimations = Case.bOwnSlot;
		Health->CustomStunSlotName = StunSlot;
		// Each list holds one sequence or none, so the outcome is known whichever entry gets
		// picked from a list.
		Health->StandingStunAnims = Case.bStandingList ? TArray<TObjectPtr<UAnimSequence>>{Standing} : TArray<TObjectPtr<UAnimSequence>>{};
		Health->CrouchingStunAnims = Case.bCrouchingList ? TArray<TObjectPtr<UAnimSequence>>{Crouching} : TArray<TObjectPtr<UAnimSequence>>{};
		// The stance is written straight to the flag, with no crouch request, so it holds at once
		// for the wave set off below.
		Enemies[Index]->bIsCrouched = Case.bCrouching;
	}

	Wave->ExecuteShockWave();
	StepUntilTracesAnswered();
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		const FCase& Case = Cases[Index];
		SCOPED_TRACE(Case.Name);
		// Expected in every case, including those that play nothing: the blinding doesn't depend
		// on an animation being found.
		EXPECT_TRUE(IsBlinded(Enemies[Index]));
		UAnimInstance* Anim = Enemies[Index]->GetMesh()->GetAnimInstance();
		ASSERT_NE(Anim, nullptr);
		const FName Slot = Case.bOwnSlot ? StunSlot : UFriendlyAiAnimInstance::OverlaySlotName;
		EXPECT_EQ(Anim->IsPlayingSlotAnimation(Standing, Slot), Case.Expected == EPlays::Standing);
		EXPECT_EQ(Anim->IsPlayingSlotAnimation(Crouching, Slot), Case.Expected == EPlays::Crouching);
		if (Case.Expected == EPlays::Nothing)
		{
			// The two checks above look at one slot only; this one also catches an animation
			// started in some other slot.
			EXPECT_FALSE(Anim->IsAnyMontagePlaying());
		}
	}
}

TEST_F(FShockWaveTest, LethalWaveKillsWhomItSeesAndItsBeamsEndAfterTheLastDeath)
{
	MakeLethal();
	// Separate systems let the test tell the particles apart by asset. They loop, so one that
	// stops later was ended by the ability and did not just run out.
	UNiagaraSystem* UserParticle = NewLoopingSystem();
	UNiagaraSystem* Beam = NewLoopingSystem();
	UNiagaraSystem* OnEnemy = NewLoopingSystem();
	Wave->LethalShockwaveUserParticle = UserParticle;
	Wave->LethalShockwaveUserParticleOffset = FVector(0.0, 0.0, 50.0);
	Wave->LethalShockwaveParticleBeam = Beam;
	Wave->LethalShockwaveParticleOnEnemy = OnEnemy;
	Wave->LethalShockwaveParticleGroupSizeWhenAdditionalBeam = 2;
	// Equal minimum and maximum pin the cleaning delay to 0.5 s, which the 0.6 s wait further down
	// relies on.
	Wave->ParticleOnEnemiesTimeBeforeCleaningMin = 0.5f;
	Wave->ParticleOnEnemiesTimeBeforeCleaningMax = 0.5f;
	// The strategy lasts until a test calls Finalize, so the deaths stay pending and the test
	// decides when each one is carried out.
	Wave->ShockwaveDeathStrategies.Add(EAIType::Default, TSoftClassPtr<UAIDeathStrategy>(UShockWaveTestDeathStrategy::StaticClass()));
	SpawnWall(-250.0);
	TArray<AShockWaveTestEnemy*> Victims;
	// The five stand at -60, -30, 0, 30 and 60 degrees, all in front of the player. The wall
	// behind hides only the sixth enemy.
	for (int32 Index = 0; Index < 5; ++Index)
	{
		Victims.Add(SpawnEnemy(FRotator(0.0, -60.0 + 30.0 * Index, 0.0).Vector() * 500.0));
		ASSERT_NE(Victims.Last(), nullptr);
	}
	AShockWaveTestEnemy* Hidden = SpawnEnemy(FVector(-500.0, 0.0, 0.0));
	ASSERT_NE(Hidden, nullptr);
	World->Step();

	Wave->ExecuteShockWave();
	EXPECT_FALSE(Player->ShockWaveLight->IsVisible()) << "no flash in the lethal form";
	const TArray<UNiagaraComponent*> AtPlayer = SystemsOf(UserParticle);
	ASSERT_EQ(AtPlayer.Num(), 1);
	EXPECT_TRUE(AtPlayer[0]->GetComponentLocation().Equals(Player->GetActorLocation() + FVector(0.0, 0.0, 50.0)));

	// Stops on the very frame the beams appear. Stepping a fixed number of frames could go past
	// it, and the one-particle-per-frame count below starts from that frame.
	for (int32 Step = 0; Step < 5 && Wave->DeadlyShockwaveBeams.IsEmpty(); ++Step)
	{
		World->Step();
	}
	// Five victims in groups of two: two more beams than the first.
	ASSERT_EQ(Wave->DeadlyShockwaveBeams.Num(), 3);
	TArray<FVector> Expected;
	for (const AShockWaveTestEnemy* Victim : Victims)
	{
		Expected.Add(Victim->GetActorLocation());
	}
	// Each beam system carries the positions of all five victims, not just those of one group.
	// They are matched without regard to order.
	for (UNiagaraComponent* System : Wave->DeadlyShockwaveBeams)
	{
		EXPECT_TRUE(System->GetComponentLocation().Equals(Player->GetActorLocation()));
		const TArray<FVector> Positions = System->GetArrayVector(Wave->LethalShockwaveParticleBeamPositionDataName);
		ASSERT_EQ(Positions.Num(), 5);
		for (const FVector& Location : Expected)
		{
			EXPECT_TRUE(Positions.ContainsByPredicate([&](const FVector& Position) { return Position.Equals(Location); }));
		}
	}
	for (const AShockWaveTestEnemy* Victim : Victims)
	{
		EXPECT_FALSE(Victim->HealthComponent->IsAlive());
		EXPECT_EQ(Victim->HealthComponent->ForcedDeathStrategy.Get(), UShockWaveTestDeathStrategy::StaticClass());
		EXPECT_TRUE(FCleanBodiesManager::Get().IsIgnored(Victim));
		EXPECT_TRUE(IsBlinded(Victim));
	}
	EXPECT_TRUE(Hidden->HealthComponent->IsAlive());
	ASSERT_EQ(UShockWaveTestDeathStrategy::Running().Num(), 5);
	// The victims are no longer alive, but their deaths still count as pending until the
	// strategies finish. This count is what keeps the beams going.
	EXPECT_EQ(Wave->GetPendingDeathCount(), 5);

	// One victim gets its particle per frame.
	for (int32 Expecting = 1; Expecting <= 5; ++Expecting)
	{
		EXPECT_EQ(Wave->DeadlyShockwaveParticlesOnEnemies.Num(), Expecting);
		World->Step();
	}
	EXPECT_EQ(Wave->DeadlyShockwaveParticlesOnEnemies.Num(), 5);
	EXPECT_EQ(Wave->GetEnemiesAwaitingParticleCount(), 0);
	for (AShockWaveTestEnemy* Victim : Victims)
	{
		// Find gives a pointer to the map's value, so both the entry and the component in it have
		// to be checked.
		const TObjectPtr<UNiagaraComponent>* Particle = Wave->DeadlyShockwaveParticlesOnEnemies.Find(Victim);
		ASSERT_TRUE(Particle && *Particle);
		EXPECT_EQ((*Particle)->GetAttachParent(), Victim->GetMesh());
	}

	// Four deaths carried out: the beams go on.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		UShockWaveTestDeathStrategy::Running()[Index]->Finalize();
	}
	World->Step();
	ASSERT_EQ(Wave->DeadlyShockwaveBeams.Num(), 3);
	for (UNiagaraComponent* System : Wave->DeadlyShockwaveBeams)
	{
		EXPECT_EQ(System->GetExecutionState(), ENiagaraExecutionState::Active);
	}
	UNiagaraComponent* FirstParticle = Wave->DeadlyShockwaveParticlesOnEnemies.FindRef(Victims[0]);
	ASSERT_NE(FirstParticle, nullptr);
	EXPECT_TRUE(FirstParticle->IsActive());
	// The 0.6 s exceed the fixed delay of 0.5 s, so the four finished victims lose their particles
	// and only the entry of the fifth remains.
	World->AdvanceSeconds(0.6);
	EXPECT_FALSE(FirstParticle->IsActive()) << "cleaned a while after the death";
	EXPECT_EQ(Wave->DeadlyShockwaveParticlesOnEnemies.Num(), 1);

	// The last victim ends play instead of dying: the beams end with it.
	TArray<UNiagaraComponent*> Beams;
	// Copied first, because the wave empties its own list when the last victim goes and the
	// components are still needed to check their state.
	for (UNiagaraComponent* System : Wave->DeadlyShockwaveBeams)
	{
		Beams.Add(System);
	}
	AShockWaveTestEnemy* Last = Victims[4];
	Last->Destroy();
	// Checked without stepping the world: the wave has to react to the end of play within the
	// Destroy call itself.
	EXPECT_EQ(Wave->GetPendingDeathCount(), 0);
	EXPECT_TRUE(Wave->DeadlyShockwaveBeams.IsEmpty());
	EXPECT_TRUE(Wave->DeadlyShockwaveParticlesOnEnemies.IsEmpty());
	for (UNiagaraComponent* System : Beams)
	{
		EXPECT_NE(System->GetExecutionState(), ENiagaraExecutionState::Active);
	}
}

TEST_F(FShockWaveTest, BeamSystemsGrowWithTheGroupSize)
{
	struct FCase
	{
		int32 Victims;
		int32 GroupSize;
		int32 Beams;
	};
	// The expected count is one beam plus the victims divided by the group size, rounded down: 5 /
	// 2 gives 1 + 2 = 3, 3 / 4 gives 1 + 0 = 1 and 4 / 2 gives 1 + 2 = 3. A group size of 0 adds
	// no beams.
	const FCase Cases[] = {{5, 2, 3}, {5, 0, 1}, {3, 4, 1}, {4, 2, 3}};
	MakeLethal();
	Wave->LethalShockwaveParticleBeam = NewLoopingSystem();
	Wave->ShockwaveDeathStrategies.Add(EAIType::Default, TSoftClassPtr<UAIDeathStrategy>(UShockWaveTestDeathStrategy::StaticClass()));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Victims << " victims in groups of " << Case.GroupSize);
		Wave->LethalShockwaveParticleGroupSizeWhenAdditionalBeam = Case.GroupSize;
		for (int32 Index = 0; Index < Case.Victims; ++Index)
		{
			// The first victim of each case goes to (600, 0). SpawnEnemy always spawns despite
			// collisions, so a body from an earlier case in that spot can't refuse the new one.
			ASSERT_NE(SpawnEnemy(FRotator(0.0, 360.0 / Case.Victims * Index, 0.0).Vector() * 600.0), nullptr);
		}
		World->Step();
		Wave->ExecuteShockWave();
		StepUntilTracesAnswered();
		EXPECT_EQ(Wave->DeadlyShockwaveBeams.Num(), Case.Beams);
		// The deaths of this case end its beams before the next; earlier victims are dead and so
		// out of the next wave.
		for (const TWeakObjectPtr<UShockWaveTestDeathStrategy>& Strategy : TArray<TWeakObjectPtr<UShockWaveTestDeathStrategy>>(UShockWaveTestDeathStrategy::Running()))
		{
			// The list still holds strategies finished in earlier cases and its pointers are weak,
			// so both checks are needed. The loop runs over a copy, which keeps it valid should
			// the list change during Finalize.
			if (Strategy.IsValid() && Strategy->IsRunning())
			{
				Strategy->Finalize();
			}
		}
		// Beams left over here would be counted in the next case as well and spoil its number.
		EXPECT_TRUE(Wave->DeadlyShockwaveBeams.IsEmpty());
	}
}

TEST_F(FShockWaveTest, KillForcesTheDeathStrategyOfTheVictimsAIType)
{
	// Entry tells two situations apart: unset means the map has no entry for the AI type, while a
	// set one may still point to a class that isn't loaded.
	struct FCase
	{
		const TCHAR* Name;
		TOptional<TSoftClassPtr<UAIDeathStrategy>> Entry;
		UClass* Expected;
	};
	// For a path that was never loaded the soft pointer resolves to null, and the expected result
	// is that null: the kill neither loads the class nor keeps the previous strategy.
	const FCase Cases[] = {
		{TEXT("a loaded strategy is forced"), TSoftClassPtr<UAIDeathStrategy>(UShockWaveTestDeathStrategy::StaticClass()), UShockWaveTestDeathStrategy::StaticClass()},
		{TEXT("a strategy not loaded clears it"),
			TSoftClassPtr<UAIDeathStrategy>(FSoftObjectPath(TEXT("/Game/Tests/BP_NeverLoadedStrategy.BP_NeverLoadedStrategy_C"))), nullptr},
		{TEXT("no entry leaves it"), {}, UAIDeathStrategy::StaticClass()},
	};
	MakeLethal();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Wave->ShockwaveDeathStrategies.Reset();
		if (Case.Entry.IsSet())
		{
			Wave->ShockwaveDeathStrategies.Add(EAIType::Humanoid, Case.Entry.GetValue());
		}
		// At 3000 the enemy is beyond the 1500 that the other tests treat as out of range. That
		// doesn't matter, since ShockwaveKill is called directly, with no sweep or trace.
		AShockWaveTestEnemy* Enemy = SpawnEnemy(FVector(3000.0, 0.0, 0.0));
		ASSERT_NE(Enemy, nullptr);
		World->Step();
		Enemy->AIComponent->AIParams.AIType = EAIType::Humanoid;
		// Starts from a strategy that is neither null nor the test's own, so that forced, cleared
		// and left alone give three different results.
		Enemy->HealthComponent->ForcedDeathStrategy = UAIDeathStrategy::StaticClass();
		Wave->ShockwaveKill(Enemy);
		EXPECT_FALSE(Enemy->HealthComponent->IsAlive());
		EXPECT_EQ(Enemy->HealthComponent->ForcedDeathStrategy.Get(), Case.Expected);
		const UDamageType* DamageType = Enemy->HealthComponent->LastHitDamage.DamageType.Get();
		EXPECT_TRUE(DamageType && DamageType->IsA<UShockwaveDamageType>());
	}

	// Without the upgrade the kill does nothing.
	Abilities->RemoveLooseGameplayTag(FGameplayTag::RequestGameplayTag(TEXT("Ability.ShockWave.Upgrades.LethalOnHit")));
	AShockWaveTestEnemy* Spared = SpawnEnemy(FVector(3000.0, 500.0, 0.0));
	ASSERT_NE(Spared, nullptr);
	World->Step();
	// Called directly again, so the upgrade tag has to be respected on the kill's own path and not
	// only where a wave chooses its form.
	Wave->ShockwaveKill(Spared);
	EXPECT_TRUE(Spared->HealthComponent->IsAlive());
}

// Two waves set off in one frame from two places: the second one's sweep is answered while the
// first one's traces are still out, and each wave still stuns exactly whom it saw.
TEST_F(FShockWaveTest, OverlappingWavesEachKeepTheirOwnHitsFlagsAndCount)
{
	// The two places are 2000 apart. The nearest enemy of the first group is 1700 from the second
	// place, and the lone enemy at 2300 is 300 from it, so neither wave can reach the other's
	// enemies.
	const FVector Second(2000.0, 0.0, 100.0);
	// Three enemies for the first wave against one for the second: unequal numbers make it show
	// when the waves share a hit list or a count.
	TArray<AShockWaveTestEnemy*> NearFirst;
	for (const FVector& Location : {FVector(300.0, 0.0, 0.0), FVector(0.0, 300.0, 0.0), FVector(0.0, -300.0, 0.0)})
	{
		NearFirst.Add(SpawnEnemy(Location));
		ASSERT_NE(NearFirst.Last(), nullptr);
	}
	AShockWaveTestEnemy* NearSecond = SpawnEnemy(FVector(2300.0, 0.0, 0.0));
	ASSERT_NE(NearSecond, nullptr);
	World->Step();

	Wave->ExecuteShockWave();
	// Moved with no frame in between, so both waves are under way at once and the first must still
	// work from the place where it was set off.
	Player->SetActorLocation(Second);
	Wave->ExecuteShockWave();
	EXPECT_EQ(Wave->GetRunningWaveCount(), 2);
	// The pending count covers the traces of both waves, so zero means neither is still waiting
	// for an answer.
	StepUntilTracesAnswered();
	for (const AShockWaveTestEnemy* Enemy : NearFirst)
	{
		EXPECT_TRUE(IsBlinded(Enemy));
	}
	EXPECT_TRUE(IsBlinded(NearSecond));
	EXPECT_EQ(Wave->GetRunningWaveCount(), 2) << "both stuns run";

	// Both stuns began within the few frames stepped above, so one wait of StunTime + 0.1 s ends
	// them both and the running count drops from 2 to 0.
	World->AdvanceSeconds(Wave->StunTime + 0.1);
	for (const AShockWaveTestEnemy* Enemy : NearFirst)
	{
		EXPECT_FALSE(IsBlinded(Enemy));
	}
	EXPECT_FALSE(IsBlinded(NearSecond));
	EXPECT_EQ(Wave->GetRunningWaveCount(), 0);
	EXPECT_EQ(Wave->GetPendingTraceCount(), 0);
}
}
