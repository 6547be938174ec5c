// The tree's shooting services on AI pawns running a real tree: the randomised delay before the
// shooting control is fed, the conditional gate, the rocket flag (strictly beyond the range, its
// cooldown paused while the flag stands), manual firing by distance from the tick after a target
// change, the fake-target service pausing precise shots while relevant, the line trace to a target
// (free, blocked by a wall, without a target) and the throw flag off the robot.

#include "AIPawnFixture.h"
#include "ServiceTreeRunner.h"

#include "AI/AIShootingControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/BehaviorTree/BTS_ConditionalRocketShoot.h"
#include "AI/BehaviorTree/BTS_ConditionalShoot.h"
#include "AI/BehaviorTree/BTS_LineTraceToTarget.h"
#include "AI/BehaviorTree/BTS_ManuallyShootFromWeaponComp.h"
#include "AI/BehaviorTree/BTS_Shoot.h"
#include "AI/BehaviorTree/BTS_ShootToFakeTarget.h"
#include "AI/BehaviorTree/BTS_ThrowConditionCheck.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Components/BoxComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/Function.h"
#include "UObject/Package.h"

namespace ShootingServiceTestsPrivate
{
using namespace ServiceTreeKeys;

// Each test builds an armed or unarmed enemy with MakeShooter, sets up one service from
// MakeService and hands it to Run, which starts a tree on the shooter's controller. The test then
// moves world time on and reads the outcome from the shooting control, the weapon, the blackboard
// or the service's node memory. MakeShooter has to succeed before Run, because Run dereferences
// Controller. Stopping the tree is part of several tests, since the services must undo their
// effect when their branch ceases.
class FShootingServiceTest : public FAIPawnTest
{
protected:
	void TearDown() override
	{
		// The runner goes first, while the world and pawns of the base fixture still exist; the
		// base class takes those down afterwards.
		Runner.Reset();
		FAIPawnTest::TearDown();
	}

	template<class T>
	T* Keep(T* Object)
	{
		return Runner->Keep(Object);
	}

	template<class T>
	T* MakeService()
	{
		return Runner->MakeService<T>();
	}

	// An enemy AI at the origin facing +X with one AI weapon holder (with a rifle when asked).
	bool MakeShooter(bool bWithRifle = true)
	{
		Shooter = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		if (!Shooter)
		{
			return false;
		}
		Shooter->SetActorRotation(FRotator::ZeroRotator);
		// The weapon component is registered before the control is connected to the pawn below, so
		// it is already on the pawn by then.
		Weapon = NewObject<UAIWeaponComponent>(Shooter);
		Weapon->RegisterComponent();
		Controller = Cast<ABaseAIController>(Shooter->GetController());
		if (!Controller)
		{
			return false;
		}
		Control = Controller->AIShootingControlComponent;
		Control->ConnectToPawn(Shooter);
		// With asynchronous checks off, a test need not allow for trace results that arrive in a
		// later frame.
		Control->bUseAnynchronousTraceChecks = false;
		// Without a rifle the weapon component stays empty, which is enough for tests that read
		// flags, keys or node memory and not the fire itself.
		if (bWithRifle)
		{
			FActorSpawnParameters Params;
			Params.Owner = Shooter;
			AAIPawnTestRifle* Rifle = World->Spawn<AAIPawnTestRifle>(AAIPawnTestRifle::StaticClass(), Shooter->GetActorTransform(), Params);
			if (!Rifle)
			{
				return false;
			}
			Rifle->AssignWeaponComponent(Weapon);
			Weapon->SwitchWeaponTo(Rifle);
			// The switch gets half a second of world time, so a test starts with the rifle in hand
			// and not in the middle of a weapon change.
			World->AdvanceSeconds(0.5);
		}
		return true;
	}

	// Runs Sequence[a long wait] carrying Service on the shooter's controller.
	// Prepare fills the blackboard before the service first becomes relevant.
	UBehaviorTreeComponent* Run(UBTService* Service, TFunction<void(UBlackboardComponent&)> Prepare = nullptr)
	{
		Runner->Run(*Controller, Service, MoveTemp(Prepare));
		// Both pointers are taken again after each start. The delay test calls Run 120 times on
		// one fixture (3 cases of 40 seeds), so a value kept from an earlier run must not be
		// relied on.
		Blackboard = Runner->Blackboard;
		TreeComp = Runner->TreeComp;
		return TreeComp;
	}

	// Reads the node's memory in the tree that is running now. The tree starts at its next update,
	// so step the world after Run before asking for it.
	template<class T>
	T* MemoryOf(UBTNode* Node) const
	{
		return Runner->MemoryOf<T>(Node);
	}

	TUniquePtr<FServiceTreeRunner> Runner = MakeUnique<FServiceTreeRunner>();
	// These raw pointers are for access only. The first four are filled by MakeShooter and the
	// last two by Run; they are null until then.
	AAIPawnTestCharacter* Shooter = nullptr;
	UAIWeaponComponent* Weapon = nullptr;
	ABaseAIController* Controller = nullptr;
	UAIShootingControlComponent* Control = nullptr;
	UBlackboardComponent* Blackboard = nullptr;
	UBehaviorTreeComponent* TreeComp = nullptr;
};
} // namespace ShootingServiceTestsPrivate

using namespace ShootingServiceTestsPrivate;

TEST_F(FShootingServiceTest, TheShootingDelayIsDrawnAroundItsMeanAndClampedAtZero)
{
	// The defaults are read from the class default object, so a changed constructor value fails
	// here even though the cases below set their own numbers.
	EXPECT_FLOAT_EQ(GetDefault<UBTS_Shoot>()->DelayBeforeShooting, 1.25f);
	EXPECT_FLOAT_EQ(GetDefault<UBTS_Shoot>()->DelayRandomDeviation, 0.75f);
	EXPECT_TRUE(GetDefault<UBTS_Shoot>()->bCheckAlliesFire);
	EXPECT_FLOAT_EQ(GetDefault<UBTS_Shoot>()->GetInterval(), 0.5f);
	EXPECT_FLOAT_EQ(GetDefault<UBTS_Shoot>()->GetRandomDeviation(), 0.1f);
	// Low and High are the mean minus and plus the deviation, with Low held at zero. For a mean of
	// 0.5 and a deviation of 1.0 the raw span is -0.5 to 1.5, so the limits are 0 and 1.5. A
	// quarter of that span lies below zero, which is why bSomeZero expects at least one zero among
	// the 40 seeds.
	struct FCase
	{
		float Delay;
		float Deviation;
		float Low;
		float High;
		bool bSomeZero;
	};
	const FCase Cases[] = {
		{1.25f, 0.75f, 0.5f, 2.0f, false},
		{0.5f, 1.0f, 0.f, 1.5f, true},
		{0.8f, 0.f, 0.8f, 0.8f, false},
	};
	ASSERT_TRUE(MakeShooter(false));
	for (const FCase& Case : Cases)
	{
		UBTS_Shoot* Shoot = MakeService<UBTS_Shoot>();
		Shoot->DelayBeforeShooting = Case.Delay;
		Shoot->DelayRandomDeviation = Case.Deviation;
		int32 Zeros = 0;
		for (int32 Seed = 1; Seed <= 40; ++Seed)
		{
			// Seeding the global random generator makes the draws repeatable, so a failure can be
			// replayed from the seed in its message.
			FMath::RandInit(Seed);
			ASSERT_NE(Run(Shoot), nullptr);
			// One step starts the tree and makes the service relevant, which fills the memory read
			// next.
			World->Step();
			const FBTShootMemory* Memory = MemoryOf<FBTShootMemory>(Shoot);
			ASSERT_EQ(Memory->ShootingControl, Control);
			const float Drawn = Memory->RemainingDelay;
			// The step may already have taken a little time off the delay, so the lower limit has
			// 0.05 to spare. The upper limit needs none, because passing time can only shrink the
			// value. With no deviation the case of 0.8 therefore accepts 0.75 to 0.8.
			EXPECT_GE(Drawn, Case.Low - 0.05f) << Case.Delay << " seed " << Seed;
			EXPECT_LE(Drawn, Case.High) << Case.Delay << " seed " << Seed;
			Zeros += Drawn <= 0.f ? 1 : 0;
			// The control is switched on at once, even while the delay still runs; the delay holds
			// back what the control is fed, not the switch.
			EXPECT_TRUE(Control->IsShootingEnabled());
			// Stopping the tree ends this draw, so the next seed makes the service relevant anew
			// and draws again.
			TreeComp->StopTree();
			EXPECT_FALSE(Control->IsShootingEnabled()) << "ceasing switches it off";
		}
		// The comparison works both ways: the second case must reach zero, and the first and third
		// must not.
		EXPECT_EQ(Zeros > 0, Case.bSomeZero) << Case.Delay;
	}
}

TEST_F(FShootingServiceTest, TheControlIsFedOnlyAfterTheDelay)
{
	ASSERT_TRUE(MakeShooter());
	// The player stands straight ahead, 1000 units along the shooter's +X, so neither turning nor
	// cover plays a part in when the fire starts.
	GetPlayer()->SetActorLocation(FVector(1000.0, 0.0, 100.0));
	Controller->SetForcedTarget(GetPlayer(), 100.f, false);
	UBTS_Shoot* Shoot = MakeService<UBTS_Shoot>();
	Shoot->DelayBeforeShooting = 1.5f;
	// With no deviation the delay is exactly 1.5 seconds, which the two time checks below rely on.
	Shoot->DelayRandomDeviation = 0.f;
	ASSERT_NE(Run(Shoot), nullptr);
	// One second lies inside the delay of 1.5. The control is already enabled, so a silent weapon
	// here is due to the wait.
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Control->IsShootingEnabled());
	EXPECT_FALSE(Weapon->IsShooting()) << "still waiting";
	// Three seconds have now passed, twice the delay, which leaves ample room for the service's
	// interval of about half a second.
	World->AdvanceSeconds(2.0);
	EXPECT_TRUE(Weapon->IsShooting());
	TreeComp->StopTree();
	EXPECT_FALSE(Control->IsShootingEnabled());
	EXPECT_FALSE(Weapon->IsShooting());
}

TEST_F(FShootingServiceTest, TheConditionalShootGatesOnItsKey)
{
	ASSERT_TRUE(MakeShooter(false));
	// No key chosen: the first tick switches shooting off and it stays off.
	UBTS_ConditionalShoot* NoKey = MakeService<UBTS_ConditionalShoot>();
	ASSERT_NE(Run(NoKey), nullptr);
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Control->IsShootingEnabled());
	// The first tree is stopped before the second service runs on the same controller, so the
	// control is not left to two services.
	TreeComp->StopTree();

	UBTS_ConditionalShoot* Gated = MakeService<UBTS_ConditionalShoot>();
	Gated->BBCondition.SelectedKeyName = Condition;
	ASSERT_NE(Run(Gated), nullptr);
	World->Step();
	EXPECT_FALSE(Control->IsShootingEnabled()) << "false from the start";
	Blackboard->SetValueAsBool(Condition, true);
	// A full second outlasts the service interval, so the changed key has been looked at by the
	// time the control is checked.
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Control->IsShootingEnabled());
	Blackboard->SetValueAsBool(Condition, false);
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Control->IsShootingEnabled());
}

TEST_F(FShootingServiceTest, TheLineTraceIgnoresBothEndsAndFailsWithoutATarget)
{
	ASSERT_TRUE(MakeShooter(false));
	AAIPawnTestCharacter* Target = SpawnAI(EAITeamIdByType::PLAYER, FVector(1000.0, 0.0, 100.0), nullptr);
	ASSERT_NE(Target, nullptr);
	UBTS_LineTraceToTarget* Service = MakeService<UBTS_LineTraceToTarget>();
	EXPECT_EQ(Service->TraceChannel, ECC_Visibility);
	Service->BBTargetKey.SelectedKeyName = ServiceTreeKeys::Target;
	Service->BBTraceSucceeded.SelectedKeyName = TraceFree;
	ASSERT_NE(Run(Service), nullptr);
	// The trace key starts out false, so the true read below must have been written by the service
	// after this target was set.
	Blackboard->SetValueAsObject(ServiceTreeKeys::Target, Target);
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Blackboard->GetValueAsBool(TraceFree)) << "the two pawns themselves do not block";

	// The key is true at this point. Clearing the target must bring it down again, not leave the
	// last result standing.
	Blackboard->ClearValue(ServiceTreeKeys::Target);
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Blackboard->GetValueAsBool(TraceFree));
}

TEST_F(FShootingServiceTest, TheFakeTargetServicePausesPreciseShootingWhileRelevant)
{
	// A rifle is in hand, so the later check that the weapon is silent says something about the
	// service and not about an empty holder.
	ASSERT_TRUE(MakeShooter());
	UBTS_ShootToFakeTarget* Service = MakeService<UBTS_ShootToFakeTarget>();
	EXPECT_FLOAT_EQ(Service->ConeHalfAngle, 5.f);
	ASSERT_NE(Run(Service), nullptr);
	World->Step();
	EXPECT_TRUE(Controller->GetIdleLookAtData().bPreciseShootingPaused);
	// The memory holds the cosine of the half angle, about 0.9962 for 5 degrees, so a direction
	// can be compared with the cone by a dot product without working out an angle.
	EXPECT_NEAR(MemoryOf<FBTShootToFakeTargetMemory>(Service)->ConeCos, FMath::Cos(FMath::DegreesToRadians(5.f)), 1e-6f);
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Weapon->IsShooting()) << "no fake-shooting request";
	TreeComp->StopTree();
	EXPECT_FALSE(Controller->GetIdleLookAtData().bPreciseShootingPaused);
}

TEST_F(FShootingServiceTest, TheThrowFlagNeedsTheRobotController)
{
	ASSERT_TRUE(MakeShooter(false));
	UBTS_ThrowConditionCheck* Service = MakeService<UBTS_ThrowConditionCheck>();
	ASSERT_NE(Run(Service), nullptr);
	// The flag is raised by hand first, so finding it down proves that the service wrote it.
	Blackboard->SetValueAsBool(UBTS_ThrowConditionCheck::CanThrowTargetKey, true);
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Blackboard->GetValueAsBool(UBTS_ThrowConditionCheck::CanThrowTargetKey)) << "another controller never throws";
}

TEST_F(FShootingServiceTest, RocketsMayGoStrictlyBeyondTheRangeOnceACooldownRanWithTheFlagDown)
{
	ASSERT_TRUE(MakeShooter(false));
	URocketsShootingComponent* Rockets = NewObject<URocketsShootingComponent>(Shooter);
	// The rockets component is in place before the tree starts, because the service looks it up
	// when its branch becomes relevant and keeps it in its memory.
	Rockets->RegisterComponent();
	AAIPawnTestCharacter* Target = SpawnAI(EAITeamIdByType::PLAYER, FVector(1000.0, 0.0, 100.0), nullptr);
	ASSERT_NE(Target, nullptr);
	// The distance is the test's to set: neither pawn moves on its own.
	Shooter->GetCharacterMovement()->SetComponentTickEnabled(false);
	Target->GetCharacterMovement()->SetComponentTickEnabled(false);
	// Both places are set again once movement is off, and the squared distance is asserted
	// exactly. The check at the range itself depends on equality, so even a slight drift would
	// spoil it.
	Shooter->SetActorLocation(FVector(0.0, 0.0, 100.0));
	Target->SetActorLocation(FVector(1000.0, 0.0, 100.0));
	ASSERT_EQ(FVector::DistSquared(Shooter->GetActorLocation(), Target->GetActorLocation()), 1000.0 * 1000.0);
	UBTS_ConditionalRocketShoot* Service = MakeService<UBTS_ConditionalRocketShoot>();
	Service->BBCanShootRockets.SelectedKeyName = CanShootRockets;
	Service->BBRocketsTriggerRange.SelectedKeyName = RocketsRange;
	Service->BBRocketsCooldownDuration.SelectedKeyName = RocketsCooldown;
	Service->BBTargetCharacter.SelectedKeyName = ServiceTreeKeys::Target;
	// Range and cooldown must be on the blackboard before the branch becomes relevant, because
	// that is when the service copies them to its memory.
	ASSERT_NE(Run(Service,
				  [Target](UBlackboardComponent& Board)
				  {
					  Board.SetValueAsFloat(RocketsRange, 1000.f);
					  Board.SetValueAsFloat(RocketsCooldown, 2.f);
					  Board.SetValueAsObject(ServiceTreeKeys::Target, Target);
				  }),
		nullptr);
	// The tree starts at its next update: the branch becomes relevant and the service ticks first.
	World->Step();
	const FBTConditionalRocketShootMemory* Memory = MemoryOf<FBTConditionalRocketShootMemory>(Service);
	EXPECT_EQ(Memory->Rockets.Get(), Rockets);
	EXPECT_FLOAT_EQ(Memory->SquaredTriggerRange, 1000.f * 1000.f) << "read as the branch became relevant";
	EXPECT_NEAR(Memory->RemainingCooldown, 2.f, 0.05f) << "the first salvo waits a whole cooldown";
	const auto Flag = [this] { return Blackboard->GetValueAsBool(CanShootRockets); };
	// Steps the world until the service has ticked, and gives false if it did not. This pins a
	// check to a single tick, where a stretch of seconds could cover several.
	const auto Tick = [this, Service] { return Runner->StepUntilTicked(Service, [this] { World->Step(); }); };

	// One and a half seconds are less than the cooldown of 2, so the flag has to be down whatever
	// the distance.
	World->AdvanceSeconds(1.5);
	EXPECT_FALSE(Flag());
	// After 3 seconds in all the cooldown is over, so what still holds the flag down is the
	// distance: 1000 squared is not greater than 1000 squared.
	World->AdvanceSeconds(1.5);
	ASSERT_LE(Memory->RemainingCooldown, 0.f);
	EXPECT_FALSE(Flag()) << "a target exactly at the range";
	const double Distance = FVector::Dist(Shooter->GetActorLocation(), Target->GetActorLocation());
	ASSERT_NEAR(Distance, 1000.0, 0.01) << "the pawns stood still";

	// One unit is enough to pass the limit: 1001 squared is 1002001 against 1000000. The cooldown
	// has already run out, so the very next tick can raise the flag.
	Target->SetActorLocation(Target->GetActorLocation() + FVector(1.0, 0.0, 0.0));
	ASSERT_TRUE(Tick());
	EXPECT_TRUE(Flag()) << "beyond the range";
	EXPECT_FLOAT_EQ(Memory->RemainingCooldown, 2.f) << "the cooldown starts again";
	// Three seconds would use up the cooldown of 2 if it were running, so an unchanged value shows
	// that it is paused.
	World->AdvanceSeconds(3.0);
	EXPECT_TRUE(Flag());
	EXPECT_FLOAT_EQ(Memory->RemainingCooldown, 2.f) << "it does not run while the flag stands";

	// Whoever fires the salvo lowers the flag; then the cooldown runs.
	Blackboard->SetValueAsBool(CanShootRockets, false);
	// After one second about half of the cooldown is used, so the value must lie strictly between
	// 0 and 2. The further two seconds below finish it and raise the flag again.
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Flag());
	EXPECT_LT(Memory->RemainingCooldown, 2.f);
	EXPECT_GT(Memory->RemainingCooldown, 0.f);
	World->AdvanceSeconds(2.0);
	EXPECT_TRUE(Flag());

	// A target coming within the range lowers it at the next look.
	Blackboard->SetValueAsBool(CanShootRockets, false);
	Target->SetActorLocation(FVector(500.0, 0.0, 100.0));
	// Three seconds outlast the cooldown, so the flag now stays down because the target is at 500,
	// inside the range of 1000.
	World->AdvanceSeconds(3.0);
	EXPECT_FALSE(Flag());
	Target->SetActorLocation(FVector(2000.0, 0.0, 100.0));
	// The cooldown ran out while the target was near, so one tick at 2000 is enough and no new
	// wait begins.
	ASSERT_TRUE(Tick());
	EXPECT_TRUE(Flag());
	TreeComp->StopTree();
	EXPECT_FALSE(Flag()) << "ceasing lowers it";
}

// The services ask the weapon component to start or stop (a rifle then finishes its burst).
TEST_F(FShootingServiceTest, ManualFiringFollowsTheDistanceFromTheTickAfterATargetChange)
{
	ASSERT_TRUE(MakeShooter());
	AAIPawnTestCharacter* First = SpawnAI(EAITeamIdByType::PLAYER, FVector(400.0, 0.0, 100.0), nullptr);
	AAIPawnTestCharacter* Second = SpawnAI(EAITeamIdByType::PLAYER, FVector(0.0, 400.0, 100.0), nullptr);
	ASSERT_TRUE(First && Second);
	UBTS_ManuallyShootFromWeaponComp* Service = MakeService<UBTS_ManuallyShootFromWeaponComp>();
	Service->BBTargetCharacter.SelectedKeyName = ServiceTreeKeys::Target;
	Service->BBSquaredDistanceToTarget.SelectedKeyName = SquaredDistance;
	Service->BBSquaredDistanceRequiredToStartShooting.SelectedKeyName = SquaredRequired;
	ASSERT_NE(Run(Service,
				  [First](UBlackboardComponent& Board)
				  {
					  // Both values are squares: 250000 stands for 500 units and 10000 for 100.
					  // The service goes by the distance key and not by where the pawns stand, so
					  // the test can choose any distance without moving them.
					  Board.SetValueAsFloat(SquaredRequired, 250000.f);
					  Board.SetValueAsFloat(SquaredDistance, 10000.f);
					  Board.SetValueAsObject(ServiceTreeKeys::Target, First);
				  }),
		nullptr);
	const auto Tick = [this, Service] { return Runner->StepUntilTicked(Service, [this] { World->Step(); }); };
	ASSERT_TRUE(Tick());
	EXPECT_FALSE(Weapon->bWantsToShoot) << "the first tick only meets the target";
	// The required distance is the one read as the branch became relevant.
	Blackboard->SetValueAsFloat(SquaredRequired, 0.f);
	// If the new value of 0 were in force, 10000 would be too far. Firing here shows that the
	// 250000 read at the start is still used.
	ASSERT_TRUE(Tick());
	EXPECT_TRUE(Weapon->bWantsToShoot) << "close to the same target";

	// A new target, far off: its first tick leaves the weapon as it is, the next one stops it.
	Blackboard->SetValueAsObject(ServiceTreeKeys::Target, Second);
	Blackboard->SetValueAsFloat(SquaredDistance, 1000000.f);
	// The key now says 1000 units, beyond the 500 required, but the tick that notices the new
	// target does not act on the distance.
	ASSERT_TRUE(Tick());
	EXPECT_TRUE(Weapon->bWantsToShoot) << "the tick of the change";
	ASSERT_TRUE(Tick());
	EXPECT_FALSE(Weapon->bWantsToShoot);

	// The required distance itself counts as too far.
	const struct
	{
		float SquaredDistance;
		bool bShooting;
	} Steps[] = {{249999.f, true}, {250000.f, false}, {1.f, true}};
	// The target stays the same through these steps, so each one takes effect at its first tick.
	// 249999 is below 250000 and fires, 250000 is equal and stops, and 1 fires again.
	for (const auto& Step : Steps)
	{
		Blackboard->SetValueAsFloat(SquaredDistance, Step.SquaredDistance);
		ASSERT_TRUE(Tick());
		EXPECT_EQ(Weapon->bWantsToShoot, Step.bShooting) << Step.SquaredDistance;
	}
	// The last step left the weapon firing, so the stop seen next comes from the branch ceasing.
	TreeComp->StopTree();
	EXPECT_FALSE(Weapon->bWantsToShoot) << "ceasing stops it";
}

TEST_F(FShootingServiceTest, ManualFiringCanWaitForThePlayerAndUseANamedWeapon)
{
	ASSERT_TRUE(MakeShooter());
	// The component gets an explicit name, which the service is given below to choose it over the
	// shooter's first weapon component.
	UAIWeaponComponent* Second = NewObject<UAIWeaponComponent>(Shooter, TEXT("SecondAIWeapons"));
	Second->RegisterComponent();
	FActorSpawnParameters Params;
	Params.Owner = Shooter;
	AAIPawnTestRifle* Rifle = World->Spawn<AAIPawnTestRifle>(AAIPawnTestRifle::StaticClass(), Shooter->GetActorTransform(), Params);
	ASSERT_NE(Rifle, nullptr);
	Rifle->AssignWeaponComponent(Second);
	Second->SwitchWeaponTo(Rifle);
	World->AdvanceSeconds(0.5);
	// This pawn is on the player's team but is not the player's pawn, so a check of the team alone
	// would let the weapon fire.
	AAIPawnTestCharacter* NotPlayer = SpawnAI(EAITeamIdByType::PLAYER, FVector(400.0, 0.0, 100.0), nullptr);
	ASSERT_NE(NotPlayer, nullptr);
	UBTS_ManuallyShootFromWeaponComp* Service = MakeService<UBTS_ManuallyShootFromWeaponComp>();
	Service->WeaponComponentName = TEXT("SecondAIWeapons");
	Service->bShootOnlyIfPlayer = true;
	Service->BBTargetCharacter.SelectedKeyName = ServiceTreeKeys::Target;
	Service->BBSquaredDistanceToTarget.SelectedKeyName = SquaredDistance;
	Service->BBSquaredDistanceRequiredToStartShooting.SelectedKeyName = SquaredRequired;
	// The distance key is not set and so reads 0, well inside the required 250000. That leaves the
	// player condition as the one thing holding the fire.
	ASSERT_NE(Run(Service,
				  [NotPlayer](UBlackboardComponent& Board)
				  {
					  Board.SetValueAsFloat(SquaredRequired, 250000.f);
					  Board.SetValueAsObject(ServiceTreeKeys::Target, NotPlayer);
				  }),
		nullptr);
	// Two seconds cover several ticks, so the silence is not just the first tick after a target
	// change.
	World->AdvanceSeconds(2.0);
	EXPECT_FALSE(Second->bWantsToShoot) << "not the player";
	Blackboard->SetValueAsObject(ServiceTreeKeys::Target, GetPlayer());
	World->AdvanceSeconds(2.0);
	EXPECT_TRUE(Second->bWantsToShoot);
	// The first component holds a rifle as well and could fire, so its silence shows that the name
	// picked the component.
	EXPECT_FALSE(Weapon->bWantsToShoot) << "only the named weapon";
}

TEST_F(FShootingServiceTest, AWallBetweenBlocksTheLineTrace)
{
	ASSERT_TRUE(MakeShooter(false));
	AAIPawnTestCharacter* Target = SpawnAI(EAITeamIdByType::PLAYER, FVector(1000.0, 0.0, 100.0), nullptr);
	AAIPawnTestBlock* Wall = World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(FVector(500.0, 0.0, 100.0)));
	ASSERT_TRUE(Target && Wall);
	// Box extents are half sizes: the wall is 40 thick and 600 wide and high, and stands midway on
	// the straight line between the pawns.
	Wall->Box->SetBoxExtent(FVector(20.0, 300.0, 300.0));
	UBTS_LineTraceToTarget* Service = MakeService<UBTS_LineTraceToTarget>();
	Service->BBTargetKey.SelectedKeyName = ServiceTreeKeys::Target;
	Service->BBTraceSucceeded.SelectedKeyName = TraceFree;
	// The result key starts true, so the false expected below must be written by the service and
	// cannot be a leftover default.
	ASSERT_NE(Run(Service, [Target](UBlackboardComponent& Board) { Board.SetValueAsBool(TraceFree, true); Board.SetValueAsObject(ServiceTreeKeys::Target, Target); }), nullptr);
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Blackboard->GetValueAsBool(TraceFree)) << "the wall stands between";
	Wall->Destroy();
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Blackboard->GetValueAsBool(TraceFree)) << "the wall is gone";
}

TEST_F(FShootingServiceTest, FakeTargetFireKeepsToTheConeAndTheWeaponsRangeAndEndsWithTheRequest)
{
	ASSERT_TRUE(MakeShooter());
	// The world has no floor: the shooter stays where it stands, so its aim does not fall away.
	Shooter->GetCharacterMovement()->SetComponentTickEnabled(false);
	UBTS_ShootToFakeTarget* Service = MakeService<UBTS_ShootToFakeTarget>();
	ASSERT_NE(Run(Service), nullptr);
	const auto Tick = [this, Service] { return Runner->StepUntilTicked(Service, [this] { World->Step(); }); };
	// The first tick comes before any request, so it shows that the service does not start the
	// fire by itself.
	ASSERT_TRUE(Tick());
	EXPECT_FALSE(Weapon->bWantsToShoot) << "no request yet";
	// Degrees off the pawn's aim and distance from its eyes, as the aim stands when asked.
	const auto Off = [this](double Degrees, double Distance)
	{
		const FVector Eye = Shooter->LookAt->GetEyePoint();
		const FVector Ahead = UPawnFunctionLibrary::GetLookingRotation(Shooter, Shooter->LookAt).Vector();
		const FVector Side = FVector::CrossProduct(FVector::UpVector, Ahead).GetSafeNormal();
		return Eye + (Ahead * FMath::Cos(FMath::DegreesToRadians(Degrees)) + Side * FMath::Sin(FMath::DegreesToRadians(Degrees))) * Distance;
	};
	// The misses break one limit at a time: 3100 is dead ahead but past the range of 3000, and 150
	// degrees is close enough but far outside the 5 degree cone. The 4 degree case lies just
	// inside both limits.
	const struct
	{
		const char* Name;
		double Degrees;
		double Distance;
		bool bFires;
	} Cases[] = {
		{"straight ahead", 0.0, 2000.0, true},
		{"beyond the rifle's 3000", 0.0, 3100.0, false},
		{"4 degrees off, near the range", 4.0, 2950.0, true},
		{"well off the aim", 150.0, 1000.0, false},
	};
	for (const auto& Case : Cases)
	{
		// The point is worked out afresh for each case, so a small change in the aim since the
		// last one does not shift the angle.
		Controller->SetFakeShootLocation(Off(Case.Degrees, Case.Distance), false, 100.f);
		ASSERT_TRUE(Tick());
		EXPECT_EQ(Weapon->WeaponControlScheme, EGameplaySystemControlScheme::Scripts) << Case.Name << ": the request hands the weapon to the script";
		EXPECT_EQ(Weapon->bWantsToShoot, Case.bFires) << Case.Name;
		// The request ends: a firing weapon is stopped at the next tick.
		Controller->StopFakeShooting(false);
		// Every case ends with the weapon stopped, so fire seen in the next case comes from its
		// own request.
		ASSERT_TRUE(Tick());
		EXPECT_FALSE(Weapon->bWantsToShoot) << Case.Name;
	}

	// With a gun offset the weapons fire wherever the aim is, while the request lasts.
	Controller->SetFakeShootWithGunOffset(FRotator(0.0, 150.0, 0.0), 100.f, nullptr, false, EShootingType::VE_NotDefined);
	// A turn of 150 degrees was refused as a location above; as a gun offset it fires, so the cone
	// does not apply here.
	ASSERT_TRUE(Tick());
	EXPECT_TRUE(Weapon->bWantsToShoot) << "gun offset";
	Controller->StopFakeShooting(false);
	ASSERT_TRUE(Tick());
	EXPECT_FALSE(Weapon->bWantsToShoot) << "gun offset ended";
}
