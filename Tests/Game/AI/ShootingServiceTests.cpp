// The tree's shooting services on AI pawns running a real tree: the randomised delay before the
// shooting control is fed, the conditional gate, the fake-target service pausing precise shots
// while relevant, the line trace to a target and the throw flag off the robot.

#include "AIPawnFixture.h"

#include "AI/AIShootingControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/BehaviorTree/BTS_ConditionalShoot.h"
#include "AI/BehaviorTree/BTS_LineTraceToTarget.h"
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
#include "Components/BoxComponent.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/Function.h"
#include "UObject/Package.h"

namespace ShootingServiceTestsPrivate
{
const FName ConditionKey(TEXT("Condition"));
const FName CanShootRocketsKey(TEXT("CanShootRockets"));
const FName RangeKey(TEXT("RocketsRange"));
const FName CooldownKey(TEXT("RocketsCooldown"));
const FName TargetKey(TEXT("Target"));
const FName DistanceKey(TEXT("SquaredDistance"));
const FName RequiredKey(TEXT("SquaredRequired"));
const FName TraceKey(TEXT("TraceFree"));

class FShootingServiceTest : public FAIPawnTest
{
protected:
	void TearDown() override
	{
		for (UObject* Object : Kept)
		{
			Object->RemoveFromRoot();
		}
		FAIPawnTest::TearDown();
	}

	template<class T>
	T* Keep(T* Object)
	{
		Object->AddToRoot();
		Kept.Add(Object);
		return Object;
	}

	template<class T>
	T* MakeService()
	{
		return Keep(NewObject<T>(GetTransientPackage()));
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
		Weapon = NewObject<UAIWeaponComponent>(Shooter);
		Weapon->RegisterComponent();
		Controller = Cast<ABaseAIController>(Shooter->GetController());
		if (!Controller)
		{
			return false;
		}
		Control = Controller->AIShootingControlComponent;
		Control->ConnectToPawn(Shooter);
		Control->bUseAnynchronousTraceChecks = false;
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
			World->AdvanceSeconds(0.5);
		}
		return true;
	}

	// Runs Sequence[a long wait] carrying Service on the shooter's controller.
	// Prepare fills the blackboard before the service first becomes relevant.
	UBehaviorTreeComponent* Run(UBTService* Service, TFunction<void(UBlackboardComponent&)> Prepare = nullptr)
	{
		UBlackboardData* Board = Keep(NewObject<UBlackboardData>(GetTransientPackage()));
		for (const FName& Name : {ConditionKey, CanShootRocketsKey, TraceKey, FName(UBTS_ThrowConditionCheck::CanThrowTargetKey)})
		{
			Board->AddKey<UBlackboardKeyType_Bool>(Name);
		}
		for (const FName& Name : {RangeKey, CooldownKey, DistanceKey, RequiredKey})
		{
			Board->AddKey<UBlackboardKeyType_Float>(Name);
		}
		Board->AddKey<UBlackboardKeyType_Object>(TargetKey);
		UBTTask_Wait* Wait = Keep(NewObject<UBTTask_Wait>(GetTransientPackage()));
		Wait->WaitTime = 1000.f;
		UBTComposite_Sequence* Root = Keep(NewObject<UBTComposite_Sequence>(GetTransientPackage()));
		Root->AddChild(Wait);
		Root->AddService(Service);
		UBehaviorTree* Tree = Keep(NewObject<UBehaviorTree>(GetTransientPackage()));
		Tree->RootNode = Root;
		Tree->BlackboardAsset = Board;
		UBlackboardComponent* BlackboardComp = nullptr;
		Controller->UseBlackboard(Board, BlackboardComp);
		Blackboard = BlackboardComp;
		if (Prepare)
		{
			Prepare(*BlackboardComp);
		}
		Controller->RunBehaviorTree(Tree);
		TreeComp = Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent());
		return TreeComp;
	}

	template<class T>
	T* MemoryOf(UBTNode* Node) const
	{
		return reinterpret_cast<T*>(TreeComp->GetNodeMemory(Node, TreeComp->GetActiveInstanceIdx()));
	}

	AAIPawnTestCharacter* Shooter = nullptr;
	UAIWeaponComponent* Weapon = nullptr;
	ABaseAIController* Controller = nullptr;
	UAIShootingControlComponent* Control = nullptr;
	UBlackboardComponent* Blackboard = nullptr;
	UBehaviorTreeComponent* TreeComp = nullptr;
	TArray<UObject*> Kept;
};
} // namespace ShootingServiceTestsPrivate

using namespace ShootingServiceTestsPrivate;

TEST_F(FShootingServiceTest, TheShootingDelayIsDrawnAroundItsMeanAndClampedAtZero)
{
	EXPECT_FLOAT_EQ(GetDefault<UBTS_Shoot>()->DelayBeforeShooting, 1.25f);
	EXPECT_FLOAT_EQ(GetDefault<UBTS_Shoot>()->DelayRandomDeviation, 0.75f);
	EXPECT_TRUE(GetDefault<UBTS_Shoot>()->bCheckAlliesFire);
	EXPECT_FLOAT_EQ(GetDefault<UBTS_Shoot>()->GetInterval(), 0.5f);
	EXPECT_FLOAT_EQ(GetDefault<UBTS_Shoot>()->GetRandomDeviation(), 0.1f);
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
			FMath::RandInit(Seed);
			ASSERT_NE(Run(Shoot), nullptr);
			World->Step();
			const FBTShootMemory* Memory = MemoryOf<FBTShootMemory>(Shoot);
			ASSERT_EQ(Memory->ShootingControl, Control);
			const float Drawn = Memory->RemainingDelay;
			EXPECT_GE(Drawn, Case.Low - 0.05f) << Case.Delay << " seed " << Seed;
			EXPECT_LE(Drawn, Case.High) << Case.Delay << " seed " << Seed;
			Zeros += Drawn <= 0.f ? 1 : 0;
			EXPECT_TRUE(Control->IsShootingEnabled());
			TreeComp->StopTree();
			EXPECT_FALSE(Control->IsShootingEnabled()) << "ceasing switches it off";
		}
		EXPECT_EQ(Zeros > 0, Case.bSomeZero) << Case.Delay;
	}
}

TEST_F(FShootingServiceTest, TheControlIsFedOnlyAfterTheDelay)
{
	ASSERT_TRUE(MakeShooter());
	GetPlayer()->SetActorLocation(FVector(1000.0, 0.0, 100.0));
	Controller->SetForcedTarget(GetPlayer(), 100.f, false);
	UBTS_Shoot* Shoot = MakeService<UBTS_Shoot>();
	Shoot->DelayBeforeShooting = 1.5f;
	Shoot->DelayRandomDeviation = 0.f;
	ASSERT_NE(Run(Shoot), nullptr);
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Control->IsShootingEnabled());
	EXPECT_FALSE(Weapon->IsShooting()) << "still waiting";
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
	TreeComp->StopTree();

	UBTS_ConditionalShoot* Gated = MakeService<UBTS_ConditionalShoot>();
	Gated->BBCondition.SelectedKeyName = ConditionKey;
	ASSERT_NE(Run(Gated), nullptr);
	World->Step();
	EXPECT_FALSE(Control->IsShootingEnabled()) << "false from the start";
	Blackboard->SetValueAsBool(ConditionKey, true);
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Control->IsShootingEnabled());
	Blackboard->SetValueAsBool(ConditionKey, false);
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
	Service->BBTargetKey.SelectedKeyName = TargetKey;
	Service->BBTraceSucceeded.SelectedKeyName = TraceKey;
	ASSERT_NE(Run(Service), nullptr);
	Blackboard->SetValueAsObject(TargetKey, Target);
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Blackboard->GetValueAsBool(TraceKey)) << "the two pawns themselves do not block";

	Blackboard->ClearValue(TargetKey);
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Blackboard->GetValueAsBool(TraceKey));
}

TEST_F(FShootingServiceTest, TheFakeTargetServicePausesPreciseShootingWhileRelevant)
{
	ASSERT_TRUE(MakeShooter());
	UBTS_ShootToFakeTarget* Service = MakeService<UBTS_ShootToFakeTarget>();
	EXPECT_FLOAT_EQ(Service->ConeHalfAngle, 5.f);
	ASSERT_NE(Run(Service), nullptr);
	World->Step();
	EXPECT_TRUE(Controller->GetIdleLookAtData().bPreciseShootingPaused);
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
	Blackboard->SetValueAsBool(UBTS_ThrowConditionCheck::CanThrowTargetKey, true);
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Blackboard->GetValueAsBool(UBTS_ThrowConditionCheck::CanThrowTargetKey)) << "another controller never throws";
}
