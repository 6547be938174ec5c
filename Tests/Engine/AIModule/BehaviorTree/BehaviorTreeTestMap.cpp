/*
 * Builds the world for one behaviour tree case and keeps the objects made for it alive. The
 * constructor empties the shared journal, so a second map made during a case would wipe what the
 * first one recorded. Nodes, trees and blackboards are rooted through Keep until the destructor
 * lets them go. A test links its nodes, fills the blackboard, calls Run, steps World and then
 * reads the labels from Executed.
 */
#include "BehaviorTreeTestMap.h"

#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/Character.h"
#include "NavigationSystem.h"
#include "UObject/Package.h"

// The floor ends at X 1500 and the island begins at 3700, which leaves a gap of 2200 units.
const FVector FBehaviorTreeTestMap::OnTheIsland(4000.0, 0.0, 0.0);

FBehaviorTreeTestMap::FBehaviorTreeTestMap(bool bWithNavigation)
	: World(FTestWorldOptions::WithoutPlayer())
{
	FBTTestJournal::Reset();
	if (!bWithNavigation)
	{
		return;
	}
	// Extents are half sizes. They are set after spawning, because the block starts out with its
	// own default box.
	auto AddBlock = [this](const FVector& Center, const FVector& Extent)
	{
		if (ABTTestBlock* Block = World.Spawn<ABTTestBlock>(ABTTestBlock::StaticClass(), FTransform(Center)))
		{
			Block->Box->SetBoxExtent(Extent);
		}
	};
	// The centre lies 10 below zero with a half height of 10, so the walkable top is at Z 0.
	AddBlock(FVector(0.0, 0.0, -10.0), FVector(1500.0, 1500.0, 10.0));
	AddBlock(FVector(0.0, 0.0, 100.0), FVector(50.0, 700.0, 100.0));
	AddBlock(OnTheIsland + FVector(0.0, 0.0, -10.0), FVector(300.0, 300.0, 10.0));
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World.GetWorld()))
	{
		// Built last, so that the floor, wall and island are already there.
		NavSys->Build();
	}
}

FBehaviorTreeTestMap::~FBehaviorTreeTestMap()
{
	// World is a member and is destroyed after this body, so the objects are unrooted while it
	// still exists.
	for (UObject* Object : Rooted)
	{
		Object->RemoveFromRoot();
	}
}

void FBehaviorTreeTestMap::Keep(UObject* Object)
{
	// Tests hold these objects in plain pointers, which the garbage collector does not see.
	Object->AddToRoot();
	Rooted.Add(Object);
}

AAIController* FBehaviorTreeTestMap::SpawnController()
{
	return World.Spawn<AAIController>();
}

AAIController* FBehaviorTreeTestMap::SpawnControlledCharacter(const FVector& FeetLocation)
{
	// An actor's location is its capsule centre. With a half height of 88 and feet at 0 it spawns
	// at 90, 2 units clear of the floor.
	const double HalfHeight = GetDefault<ACharacter>()->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
	ACharacter* Character = World.Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(FeetLocation + FVector(0.0, 0.0, HalfHeight + 2.0)));
	AAIController* Controller = World.Spawn<AAIController>();
	if (Character == nullptr || Controller == nullptr)
	{
		return nullptr;
	}
	Controller->Possess(Character);
	World.Step(2);
	return Controller;
}

UBehaviorTreeComponent* FBehaviorTreeTestMap::Run(AAIController* Controller, UBehaviorTree* Tree, EBTExecutionMode::Type Mode)
{
	if (!Controller->RunBehaviorTree(Tree))
	{
		return nullptr;
	}
	UBehaviorTreeComponent* Comp = Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent());
	// RunBehaviorTree takes no mode, so another mode needs a second start, made before the world
	// steps.
	if (Comp != nullptr && Mode != EBTExecutionMode::Looped)
	{
		Comp->StartTree(*Tree, Mode);
	}
	return Comp;
}

UBlackboardData* FBehaviorTreeTestMap::MakeBlackboard()
{
	// Two calls give two different assets, even though their keys are equal.
	UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
	Keep(Blackboard);
	Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("Flag"));
	Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("Count"));
	Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("Goal"));
	Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("Target"))->BaseClass = AActor::StaticClass();
	return Blackboard;
}

UBehaviorTree* FBehaviorTreeTestMap::MakeTree(UBTCompositeNode* Root, UBlackboardData* Blackboard)
{
	UBehaviorTree* Tree = NewObject<UBehaviorTree>(GetTransientPackage());
	Keep(Tree);
	Tree->RootNode = Root;
	Tree->BlackboardAsset = Blackboard;
	return Tree;
}

UBTTestTask* FBehaviorTreeTestMap::MakeTask(const TCHAR* Label, EBTNodeResult::Type Result, float Duration)
{
	UBTTestTask* Task = MakeNode<UBTTestTask>();
	Task->Label = Label;
	Task->Result = Result;
	Task->Duration = Duration;
	return Task;
}

FString FBehaviorTreeTestMap::Executed()
{
	TArray<FString> Labels;
	for (const FString& Entry : FBTTestJournal::Entries())
	{
		// "A A:aborted A:finished:Aborted B" becomes "A B", so a label must not contain a colon
		// itself.
		if (!Entry.Contains(TEXT(":")))
		{
			Labels.Add(Entry);
		}
	}
	return FString::Join(Labels, TEXT(" "));
}
