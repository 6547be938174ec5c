// The melee, throw, death and animation tasks on AI pawns running real trees: the melee attack
// refused outside its angle and waiting for a running swing, the rotation lock put back at the
// end and on the abort (which answers Failed), the throw of the player only from an idle thrower
// (a receiver that is not ready makes the thrower cool down) with the strategy's animation
// length published, the finalize flag, death strategies asked one per tick, forced death,
// self-destruction at once or after its delay (an abort or a pawn gone meanwhile), montages and
// look-at durations.

#include "CombatTaskTestTypes.h"
#include "TreeNodeFixture.h"

#include "AI/BehaviorTree/BTT_FinishThrowLogic.h"
#include "AI/BehaviorTree/BTT_ForceDeath.h"
#include "AI/BehaviorTree/BTT_LookAtLocation.h"
#include "AI/BehaviorTree/BTT_PerformMeleeAttack.h"
#include "AI/BehaviorTree/BTT_PlayMontage.h"
#include "AI/BehaviorTree/BTT_SelectDeathStrategy.h"
#include "AI/BehaviorTree/BTT_Selfdestruct.h"
#include "AI/BehaviorTree/BTT_Throw.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interaction/Throwing/FPPThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/SimpleAnimationThrowingStrategy.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "Player/FPPCharacter.h"
#include "TestAnimationAssets.h"
#include "Weapons/Damage/ExplosionComponent.h"
#include "Weapons/Melee/MeleeWeapon.h"


class FCombatTaskTest : public FTreeNodeTest
{
protected:
	static constexpr const TCHAR* DurationKey = TEXT("Duration");
	static constexpr const TCHAR* LocationKey = TEXT("Location");

	UBlackboardData* Board()
	{
			return MakeBoard({.Floats = {DurationKey}, .Vectors = {LocationKey}});
	}

	// An enemy at the origin facing +X with a melee weapon that keeps swinging until released.
	AAIPawnTestCharacter* MakeFighter()
	{
		AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		if (!Pawn)
		{
			return nullptr;
		}
		Pawn->SetActorRotation(FRotator::ZeroRotator);
		Pawn->LookAt->bAllowActorRotation = false;
		FActorSpawnParameters Params;
		Params.Owner = Pawn;
		Melee = World->Spawn<AMeleeWeapon>(AMeleeWeapon::StaticClass(), Pawn->GetActorTransform(), Params);
		if (!Melee)
		{
			return nullptr;
		}
		Melee->AttackInterval = 1.f;
		Melee->MeleeAttackStartedDelegate.AddLambda([this] { ++AttacksStarted; });
		Melee->AssignWeaponComponent(Pawn->Weapons);
		Pawn->Weapons->SwitchWeaponTo(Melee);
		World->AdvanceSeconds(0.5);
		return Pawn->Weapons->GetCurrentWeapon() == Melee ? Pawn : nullptr;
	}

	// The player as Pawn's current target, placed at Bearing degrees from Pawn's facing.
	void TargetPlayerAt(AAIPawnTestCharacter* Pawn, float Bearing, double Distance = 150.0)
	{
		APawn* Player = Cast<APawn>(GetPlayer());
		const FVector Direction = FRotator(0.0, Bearing, 0.0).Vector();
		Player->SetActorLocation(Pawn->GetActorLocation() + Direction * Distance, false, nullptr, ETeleportType::TeleportPhysics);
		ControllerOf(Pawn)->SetForcedTarget(Player, 100.f, true);
	}

	AMeleeWeapon* Melee = nullptr;
	int32 AttacksStarted = 0;
};

TEST_F(FCombatTaskTest, AMeleeAttackStartsOnlyWithinItsAngle)
{
	AAIPawnTestCharacter* Pawn = MakeFighter();
	ASSERT_NE(Pawn, nullptr);
	struct FCase
	{
		float Bearing;
		bool bStarts;
	};
	// The yaw difference folds to (-180, 180] and counts by its size; 90 itself is refused.
	const FCase Cases[] = {{0.f, true}, {89.f, true}, {-89.f, true}, {90.f, false}, {-100.f, false}, {180.f, false}, {271.f, true}};
	for (const FCase& Case : Cases)
	{
		TargetPlayerAt(Pawn, Case.Bearing);
		UBTT_MeleeAttack* Task = MakeNode<UBTT_MeleeAttack>();
		Task->bRotateToTargetDuringAttack = true;
		AttacksStarted = 0;
		FTaskProbe Probe = RunProbe(ControllerOf(Pawn), Board(), Task);
		World->Step(3);
		EXPECT_EQ(Probe.IsRunning(), Case.bStarts) << Case.Bearing;
		EXPECT_EQ(Probe.HasFailed(), !Case.bStarts) << Case.Bearing;
		EXPECT_EQ(AttacksStarted > 0, Case.bStarts) << Case.Bearing;
		Probe.Tree->StopTree();
		Melee->StopShooting(true);
		Pawn->SetActorRotation(FRotator::ZeroRotator);
	}
	EXPECT_FLOAT_EQ(UBTT_MeleeAttack::GetYawDifference(-170.f, 170.f), 20.f);
	EXPECT_FLOAT_EQ(UBTT_MeleeAttack::GetYawDifference(540.f, 0.f), 180.f);
}

TEST_F(FCombatTaskTest, AMeleeAttackWaitsForTheSwingTurnsAndPutsTheLockBack)
{
	AAIPawnTestCharacter* Pawn = MakeFighter();
	ASSERT_NE(Pawn, nullptr);
	Pawn->LookAt->bAllowActorRotation = false;
	// A swing already running is waited for, not started again; the pawn turns at its rate.
	TargetPlayerAt(Pawn, 60.f);
	Melee->StartShooting();
	ASSERT_TRUE(Melee->IsShooting());
	AttacksStarted = 0;
	UBTT_MeleeAttack* Task = MakeNode<UBTT_MeleeAttack>();
	Task->bRotateToTargetDuringAttack = true;
	Task->RotationRate = 30.f;
	FTaskProbe Probe = RunProbe(ControllerOf(Pawn), Board(), Task);
	World->Step(3);
	ASSERT_TRUE(Probe.IsRunning()) << *Probe.Describe();
	EXPECT_EQ(AttacksStarted, 0) << "no second attack";
	const double StartYaw = Pawn->GetActorRotation().Yaw;
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Probe.IsRunning()) << "the swing goes on";
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw - StartYaw, 30.0, 3.0) << "30 degrees a second";
	World->AdvanceSeconds(2.0);
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 60.0, 0.5) << "and no further than the target";
	Melee->StopShooting(true);
	World->Step(3);
	EXPECT_TRUE(Probe.HasSucceeded()) << *Probe.Describe();
	Probe.Tree->StopTree();

	// The lock clears the two rotation flags for the attack and puts all three back.
	TargetPlayerAt(Pawn, 0.f);
	Pawn->bUseControllerRotationYaw = true;
	Pawn->GetCharacterMovement()->bOrientRotationToMovement = true;
	UBTT_MeleeAttack* Locked = MakeNode<UBTT_MeleeAttack>();
	Locked->bLockRotationDuringAttack = true;
	Probe = RunProbe(ControllerOf(Pawn), Board(), Locked);
	World->Step(3);
	ASSERT_TRUE(Probe.IsRunning()) << *Probe.Describe();
	EXPECT_FALSE(Pawn->bUseControllerRotationYaw);
	EXPECT_FALSE(Pawn->GetCharacterMovement()->bOrientRotationToMovement);
	Pawn->LookAt->bAllowActorRotation = true;
	Melee->StopShooting(true);
	World->Step(3);
	EXPECT_TRUE(Probe.HasSucceeded()) << *Probe.Describe();
	EXPECT_TRUE(Pawn->bUseControllerRotationYaw);
	EXPECT_TRUE(Pawn->GetCharacterMovement()->bOrientRotationToMovement);
	EXPECT_FALSE(Pawn->LookAt->bAllowActorRotation) << "as it was when the attack began";
	Probe.Tree->StopTree();

	// The abort puts the lock back too, and answers Failed.
	UCombatTaskTestMeleeAttack* Aborted = MakeNode<UCombatTaskTestMeleeAttack>();
	Aborted->bLockRotationDuringAttack = true;
	Probe = RunProbe(ControllerOf(Pawn), Board(), Aborted);
	World->Step(3);
	ASSERT_TRUE(Probe.IsRunning()) << *Probe.Describe();
	EXPECT_FALSE(Pawn->bUseControllerRotationYaw);
	EXPECT_EQ(Aborted->AbortForTest(*Probe.Tree, Probe.Tree->GetNodeMemory(Aborted, Probe.Tree->GetActiveInstanceIdx())), EBTNodeResult::Failed);
	EXPECT_TRUE(Pawn->bUseControllerRotationYaw);
	Probe.Tree->StopTree();
	Melee->StopShooting(true);

	// The one-off attack starts and returns at once; a rifle is no melee weapon.
	AttacksStarted = 0;
	Probe = RunProbe(ControllerOf(Pawn), Board(), MakeNode<UBTT_PerformMeleeAttack>());
	World->Step(3);
	EXPECT_TRUE(Probe.HasSucceeded()) << *Probe.Describe();
	EXPECT_EQ(AttacksStarted, 1);
	Probe.Tree->StopTree();
	Melee->StopShooting(true);
	AAIPawnTestCharacter* Rifleman = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 500.0, 100.0));
	for (UBTTaskNode* Task : {static_cast<UBTTaskNode*>(MakeNode<UBTT_PerformMeleeAttack>()), static_cast<UBTTaskNode*>(MakeNode<UBTT_MeleeAttack>())})
	{
		FTaskProbe Refused = RunProbe(ControllerOf(Rifleman), Board(), Task);
		World->Step(3);
		EXPECT_TRUE(Refused.HasFailed()) << *Refused.Describe();
		Refused.Tree->StopTree();
	}
}

TEST_F(FCombatTaskTest, TheThrowStartsOnlyFromAnIdleThrowerAndPublishesTheAnimationLength)
{
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	AFPPCharacter* Player = Cast<AFPPCharacter>(GetPlayer());
	ASSERT_TRUE(Pawn && Player && Player->ThrowMechanicReceiverComponent);
	UFPPThrowingMechanicReceiverComponent* Receiver = Player->ThrowMechanicReceiverComponent;
	UThrowerComponent* Thrower = NewObject<UThrowerComponent>(Pawn);
	Thrower->RegisterComponent();
	Thrower->ThrowingStrategies = {UCombatTaskTestUnfitThrowStrategy::StaticClass(), UCombatTaskTestThrowStrategy::StaticClass()};
	int32 Failures = 0;
	Thrower->ThrowFailedDelegate.BindLambda([&Failures] { ++Failures; });
	TargetPlayerAt(Pawn, 0.f);

	const auto RunThrow = [&](float Marker)
	{
		UBTT_Throw* Task = MakeNode<UBTT_Throw>();
		Task->BBMontageDuration.SelectedKeyName = DurationKey;
		return RunProbe(ControllerOf(Pawn), Board(), Task, {}, [Marker](UBlackboardComponent& Bb) { Bb.SetValueAsFloat(DurationKey, Marker); });
	};

	// Busy: refused without a word to the thrower.
	Thrower->SetState(EThrowingState::COOLDOWN);
	FTaskProbe Probe = RunThrow(-1.f);
	World->Step(3);
	EXPECT_TRUE(Probe.HasFailed()) << *Probe.Describe();
	EXPECT_EQ(Failures, 0) << "no failed start for a busy thrower";
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::COOLDOWN);
	Probe.Tree->StopTree();

	// The receiver is not ready: the thrower is told and cools down.
	Thrower->SetState(EThrowingState::IDLE);
	Receiver->SetState(EThrowingState::HOLDING);
	Probe = RunThrow(-1.f);
	World->Step(3);
	EXPECT_TRUE(Probe.HasFailed()) << *Probe.Describe();
	EXPECT_EQ(Failures, 1);
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::COOLDOWN);
	EXPECT_FLOAT_EQ(Thrower->CooldownRemaining, Thrower->DefaultCooldownTime);
	EXPECT_EQ(Thrower->GetCounterpart(), nullptr);
	Probe.Tree->StopTree();

	// Ready: the first strategy that can throw is taken and its length published.
	Thrower->SetState(EThrowingState::IDLE);
	Receiver->SetState(EThrowingState::IDLE);
	ASSERT_TRUE(Receiver->IsReadyToBeThrown());
	Probe = RunThrow(-1.f);
	World->Step(3);
	EXPECT_TRUE(Probe.HasSucceeded()) << *Probe.Describe();
	EXPECT_EQ(Failures, 1);
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::BEGINING);
	EXPECT_EQ(Thrower->GetCounterpart(), Receiver);
	ASSERT_NE(Thrower->GetThrowingStrategy(), nullptr);
	EXPECT_EQ(Thrower->GetThrowingStrategy()->GetClass(), UCombatTaskTestThrowStrategy::StaticClass());
	EXPECT_FLOAT_EQ(BoardOf(Pawn)->GetValueAsFloat(DurationKey), UCombatTaskTestThrowStrategy::AnimationLength);
	Probe.Tree->StopTree();

	// No strategy fits: the throw itself cools down, the task still succeeds and publishes nothing.
	Thrower->SetState(EThrowingState::IDLE);
	Thrower->ThrowingStrategies = {UCombatTaskTestUnfitThrowStrategy::StaticClass()};
	Probe = RunThrow(-1.f);
	World->Step(3);
	EXPECT_TRUE(Probe.HasSucceeded()) << *Probe.Describe();
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::COOLDOWN);
	EXPECT_EQ(Thrower->GetThrowingStrategy(), nullptr);
	EXPECT_EQ(Failures, 2);
	EXPECT_FLOAT_EQ(BoardOf(Pawn)->GetValueAsFloat(DurationKey), -1.f);
}

TEST_F(FCombatTaskTest, StrategiesAreChosenForcedFirstAndReusedAndTheirAnimationLengthIsTheMontages)
{
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0), nullptr);
	ASSERT_NE(Pawn, nullptr);
	UThrowerComponent* Thrower = NewObject<UThrowerComponent>(Pawn);
	Thrower->RegisterComponent();
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::IDLE);
	EXPECT_FLOAT_EQ(Thrower->DefaultCooldownTime, 3.f);
	Thrower->ThrowingStrategies = {UCombatTaskTestThrowStrategy::StaticClass()};
	Thrower->Throw(nullptr, false, UCombatTaskTestUnfitThrowStrategy::StaticClass());
	ASSERT_NE(Thrower->GetThrowingStrategy(), nullptr) << "a forced strategy that cannot throw falls back to the list";
	UThrowingStrategy* First = Thrower->GetThrowingStrategy();
	EXPECT_EQ(First->GetClass(), UCombatTaskTestThrowStrategy::StaticClass());
	EXPECT_EQ(First->GetOuter(), Thrower);
	Thrower->SetState(EThrowingState::IDLE);
	Thrower->Throw(nullptr, false, nullptr);
	EXPECT_EQ(Thrower->GetThrowingStrategy(), First) << "the same class reuses its object";
	Thrower->ThrowingStrategies.Reset();
	Thrower->SetState(EThrowingState::IDLE);
	Thrower->Throw(nullptr);
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::COOLDOWN) << "no candidates";

	USimpleAnimationThrowingStrategy* Simple = NewObject<USimpleAnimationThrowingStrategy>(Thrower);
	EXPECT_FLOAT_EQ(Simple->GetThrowAnimationLength(), 0.f);
	EXPECT_FLOAT_EQ(Simple->CooldownAfterThrow, 5.f);
	Simple->InstigatorAnimation = MakeTestMontage(2.25f);
	EXPECT_FLOAT_EQ(Simple->GetThrowAnimationLength(), 2.25f);
}

TEST_F(FCombatTaskTest, TheThrowLogicFinishesOnlyInTheFinalizePhase)
{
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Pawn, nullptr);
	UThrowerComponent* Thrower = NewObject<UThrowerComponent>(Pawn);
	Thrower->RegisterComponent();
	for (const EThrowingState State : {EThrowingState::THROWING, EThrowingState::FINALIZE})
	{
		Thrower->SetState(State);
		Thrower->bFinalizeRequested = false;
		FTaskProbe Probe = RunProbe(ControllerOf(Pawn), Board(), MakeNode<UBTT_FinishThrowLogic>());
		World->Step(3);
		const bool bFinalize = State == EThrowingState::FINALIZE;
		EXPECT_EQ(Probe.HasSucceeded(), bFinalize);
		EXPECT_EQ(Thrower->bFinalizeRequested, bFinalize);
		Probe.Tree->StopTree();
	}
}

TEST_F(FCombatTaskTest, DeathStrategiesAreAskedOnePerTickAndThePawnDiesOfItsFullHealth)
{
	struct FCase
	{
		const TCHAR* Name;
		TArray<TSubclassOf<UAIDeathStrategy>> Strategies;
		int32 Ticks;
		UClass* Chosen;
	};
	const FCase Cases[] = {
		{TEXT("third accepts"), {UCombatTaskTestRefusingDeath::StaticClass(), UCombatTaskTestRefusingDeath::StaticClass(), UCombatTaskTestAcceptingDeath::StaticClass()}, 3,
			UCombatTaskTestAcceptingDeath::StaticClass()},
		{TEXT("none accepts"), {UCombatTaskTestRefusingDeath::StaticClass(), UCombatTaskTestRefusingDeath::StaticClass()}, 3, nullptr},
		{TEXT("empty"), {}, 1, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		ASSERT_NE(Pawn, nullptr);
		UAiHealthComponent* Health = Pawn->Health;
		Health->DeathStrategies = Case.Strategies;
		Health->LastHitDamage.Damage = 5.f;
		Health->MaxHealth = 321.f;
		UCombatTaskTestRefusingDeath::Asked = 0;
		UCombatTaskTestAcceptingDeath::Asked = 0;
		RunProbe(ControllerOf(Pawn), Board(), MakeNode<UBTT_SelectDeathStrategy>());
		// One candidate per tick: never two asks in one frame, and the death waits for the last.
		int32 Asked = 0;
		int32 Frames = 0;
		while (!Health->IsDead() && Frames++ < 12)
		{
			World->Step();
			const int32 Now = UCombatTaskTestRefusingDeath::Asked + UCombatTaskTestAcceptingDeath::Asked;
			EXPECT_LE(Now - Asked, 1) << Case.Name << " frame " << Frames;
			Asked = Now;
		}
		EXPECT_TRUE(Health->IsDead()) << Case.Name;
		EXPECT_EQ(Asked, FMath::Min(Case.Ticks, Case.Strategies.Num())) << Case.Name;
		EXPECT_EQ(Health->ForcedDeathStrategy.Get(), Case.Chosen) << Case.Name;
		EXPECT_FLOAT_EQ(Health->Health, 0.f) << Case.Name;
		EXPECT_FLOAT_EQ(Health->LastHitDamage.Damage, 321.f) << Case.Name << ": the killing hit is the full health";
		Pawn->Destroy();
	}
}

TEST_F(FCombatTaskTest, SelfdestructionExplodesAtOnceOrAfterItsDelay)
{
	const auto MakeBomber = [&](const FVector& Location)
	{
		AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, Location);
		if (Pawn)
		{
			NewObject<UExplosionComponent>(Pawn)->RegisterComponent();
		}
		return Pawn;
	};
	UBTT_Selfdestruct* Task = MakeNode<UBTT_Selfdestruct>();
	EXPECT_TRUE(Task->bTriggerRagdoll);
	EXPECT_FLOAT_EQ(Task->RagdollImpulse, 10.f);
	EXPECT_FLOAT_EQ(Task->ExplosionDelay, 0.5f);
	Task->bTriggerRagdoll = false;

	// At once: exploded and dead in the same call.
	Task->ExplosionDelay = 0.f;
	AAIPawnTestCharacter* Now = MakeBomber(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Now, nullptr);
	FTaskProbe Probe = RunProbe(ControllerOf(Now), Board(), Task);
	World->Step(3);
	EXPECT_TRUE(Now->Health->IsDead());
	EXPECT_FALSE(Task->HasPendingExplosion(Now)) << "no timer for an explosion at once";
	Probe.Tree->StopTree();

	// After the delay, each AI with its own timer.
	UBTT_Selfdestruct* Delayed = MakeNode<UBTT_Selfdestruct>();
	Delayed->bTriggerRagdoll = false;
	AAIPawnTestCharacter* First = MakeBomber(FVector(1000.0, 0.0, 100.0));
	AAIPawnTestCharacter* Second = MakeBomber(FVector(-1000.0, 0.0, 100.0));
	ASSERT_TRUE(First && Second);
	FTaskProbe FirstRun = RunProbe(ControllerOf(First), Board(), Delayed);
	World->AdvanceSeconds(0.25);
	FTaskProbe SecondRun = RunProbe(ControllerOf(Second), Board(), Delayed);
	World->Step(3);
	EXPECT_TRUE(FirstRun.IsRunning() && SecondRun.IsRunning());
	EXPECT_TRUE(Delayed->HasPendingExplosion(First) && Delayed->HasPendingExplosion(Second));
	World->AdvanceSeconds(0.3);
	EXPECT_TRUE(First->Health->IsDead()) << "the first timer is its own";
	EXPECT_FALSE(Second->Health->IsDead());
	World->AdvanceSeconds(0.3);
	EXPECT_TRUE(Second->Health->IsDead());
	EXPECT_FALSE(Delayed->HasPendingExplosion(First) || Delayed->HasPendingExplosion(Second));
}

TEST_F(FCombatTaskTest, AnAbortedSelfdestructionStillExplodesAndAPawnGoneDropsItsTimer)
{
	UBTT_Selfdestruct* Task = MakeNode<UBTT_Selfdestruct>();
	Task->bTriggerRagdoll = false;
	AAIPawnTestCharacter* Aborted = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Aborted, nullptr);
	FTaskProbe Probe = RunProbe(ControllerOf(Aborted), Board(), Task);
	World->Step(3);
	ASSERT_TRUE(Probe.IsRunning()) << *Probe.Describe();
	Probe.Tree->StopTree();
	// A new run of another tree on the same AI must not be finished by the old timer.
	FTaskProbe Other = RunProbe(ControllerOf(Aborted), Board(), MakeLongWait());
	World->Step(3);
	ASSERT_TRUE(Other.IsRunning()) << *Other.Describe();
	World->AdvanceSeconds(0.6);
	EXPECT_TRUE(Aborted->Health->IsDead()) << "it explodes as written";
	EXPECT_TRUE(Other.IsRunning() || !Other.Tree->IsRunning());

	AAIPawnTestCharacter* Gone = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(500.0, 0.0, 100.0));
	ASSERT_NE(Gone, nullptr);
	FTaskProbe GoneRun = RunProbe(ControllerOf(Gone), Board(), Task);
	World->Step(3);
	ASSERT_TRUE(Task->HasPendingExplosion(Gone));
	GoneRun.Tree->StopTree();
	Gone->Destroy();
	EXPECT_FALSE(Task->HasPendingExplosion(Gone));
	World->AdvanceSeconds(1.0);
}

TEST_F(FCombatTaskTest, ForcedDeathAndMontagesFailWithoutWhatTheyUse)
{
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Pawn, nullptr);
	UAnimMontage* Montage = MakeTestMontage(2.5f);
	Montage->CompositeSections.Reset();
	Montage->CompositeSections.Add({TEXT("Start"), 0.f, TEXT("Late")});
	Montage->CompositeSections.Add({TEXT("Late"), 2.f, NAME_None});

	FTaskProbe Probe = RunProbe(ControllerOf(Pawn), Board(), MakeNode<UBTT_PlayMontage>());
	World->Step(3);
	EXPECT_TRUE(Probe.HasFailed()) << *Probe.Describe() << " " << "no montage";
	Probe.Tree->StopTree();

	UBTT_PlayMontage* Play = MakeNode<UBTT_PlayMontage>();
	Play->MontageToPlay = Montage;
	Play->SectionName = TEXT("Late");
	Play->BBMontageDuration.SelectedKeyName = DurationKey;
	Play->bDisableHitAnimations = true;
	ASSERT_TRUE(Pawn->Health->CanActivateRagdoll());
	Probe = RunProbe(ControllerOf(Pawn), Board(), Play);
	World->Step(3);
	EXPECT_TRUE(Probe.HasSucceeded()) << *Probe.Describe();
	EXPECT_FLOAT_EQ(BoardOf(Pawn)->GetValueAsFloat(DurationKey), 2.5f) << "the whole montage, whatever the section";
	UAnimInstance* Anim = UPawnFunctionLibrary::GetAnimInstance(Pawn);
	ASSERT_NE(Anim, nullptr);
	EXPECT_TRUE(Anim->Montage_IsPlaying(Montage));
	EXPECT_FALSE(Pawn->Health->CanActivateRagdoll()) << "hit reactions stopped";
	Probe.Tree->StopTree();

	Probe = RunProbe(ControllerOf(Pawn), Board(), MakeNode<UBTT_ForceDeath>());
	World->Step(3);
	EXPECT_TRUE(Pawn->Health->IsDead()) << "its tree ends with it";
	AAIPawnTestTeamPawn* Plain = World->Spawn<AAIPawnTestTeamPawn>(AAIPawnTestTeamPawn::StaticClass(), FTransform(FVector(0.0, 600.0, 100.0)));
	AAIPawnTestController* Controller = World->Spawn<AAIPawnTestController>(AAIPawnTestController::StaticClass());
	ASSERT_TRUE(Plain && Controller);
	Controller->Possess(Plain);
	for (UBTTaskNode* Task : {static_cast<UBTTaskNode*>(MakeNode<UBTT_ForceDeath>()), static_cast<UBTTaskNode*>(MakeNode<UBTT_Selfdestruct>()),
			 static_cast<UBTTaskNode*>(MakeNode<UBTT_LookAtLocation>())})
	{
		FTaskProbe Refused = RunProbe(Controller, Board(), Task);
		World->Step(3);
		EXPECT_EQ(Refused.HasFailed(), Task->GetClass() != UBTT_Selfdestruct::StaticClass()) << *Task->GetClass()->GetName();
		Refused.Tree->StopTree();
	}
}

TEST_F(FCombatTaskTest, TheLookAtGoesToTheKeyOrARandomPointAtThePawnsHeight)
{
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(100.0, 200.0, 100.0));
	ASSERT_NE(Pawn, nullptr);
	Pawn->SetActorRotation(FRotator(0.0, 45.0, 0.0));
	struct FCase
	{
		ELocationOption Option;
		FVector2D Range;
	};
	for (const FCase& Case : {FCase{ELocationOption::ProvidedLocation, FVector2D(2.0, 2.0)}, FCase{ELocationOption::RandomLocation, FVector2D(1.0, 4.0)}})
	{
		for (int32 Seed = 1; Seed <= 8; ++Seed)
		{
			FMath::RandInit(Seed);
			UBTT_LookAtLocation* Task = MakeNode<UBTT_LookAtLocation>();
			Task->LocationOption = Case.Option;
			Task->BBLocation.SelectedKeyName = LocationKey;
			Task->BBLookAtDuration.SelectedKeyName = DurationKey;
			Task->MinMaxLookAtDuration = Case.Range;
			Task->DistanceToRandomPoint = 300.f;
			const FVector Provided(900.0, -300.0, 250.0);
			FTaskProbe Probe = RunProbe(ControllerOf(Pawn), Board(), Task, {}, [&](UBlackboardComponent& Bb) { Bb.SetValueAsVector(LocationKey, Provided); });
			World->Step(3);
			ASSERT_TRUE(Probe.HasSucceeded()) << *Probe.Describe();
			const float Duration = BoardOf(Pawn)->GetValueAsFloat(DurationKey);
			EXPECT_GE(Duration, Case.Range.X);
			EXPECT_LE(Duration, Case.Range.Y);
			const FVector Looked = Pawn->LookAt->GetPersistentLookAtLocation();
			if (Case.Option == ELocationOption::ProvidedLocation)
			{
				EXPECT_FLOAT_EQ(Duration, 2.f);
				EXPECT_TRUE(Looked.Equals(Provided, 0.01)) << *Looked.ToString();
			}
			else
			{
				const FVector Forward = Pawn->GetActorForwardVector();
				EXPECT_NEAR(Looked.Z, Pawn->GetActorLocation().Z, 0.01) << "the pawn's own height";
				EXPECT_LE(FMath::Abs(Looked.X - Pawn->GetActorLocation().X), 300.0 * FMath::Abs(Forward.X) + 0.01);
				EXPECT_LE(FMath::Abs(Looked.Y - Pawn->GetActorLocation().Y), 300.0 * FMath::Abs(Forward.Y) + 0.01);
			}
			Probe.Tree->StopTree();
		}
	}
}
