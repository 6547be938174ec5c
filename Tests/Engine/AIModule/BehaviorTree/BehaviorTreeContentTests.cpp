// Blackboards and trees from content files: keys after their parent's, nodes by class with
// properties through reflection and selectors by key name; a broken key or node is reported with
// file, node and field and left out while the rest loads and runs.

#include "BehaviorTreeTestMap.h"

#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Decorators/BTDecorator_TimeLimit.h"
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Content/ContentLoader.h"
#include "GameFramework/Pawn.h"
#include "Logging/ScopedLogCapture.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace BehaviorTreeContentTestsPrivate
{
// The problems reported for a package, as "Property: Problem" lines.
TArray<FString> Problems(const TCHAR* Package)
{
	// EXPECT is used here because a fatal ASSERT cannot stand in a function that returns a value.
	// For "/Test/AI/BB_Guard" each error must name a file ending in "BB_Guard.json".
	TArray<FString> Lines;
	for (const FContentLoadError& Error : FContentLoader::Get().GetLoadErrors(Package))
	{
		EXPECT_TRUE(Error.File.EndsWith(FString(FPaths::GetCleanFilename(Package)) + TEXT(".json"))) << *Error.File;
		Lines.Add(Error.Property + TEXT(": ") + Error.Problem);
	}
	return Lines;
}

// The colon makes Property match the whole reported path: "Keys[4]" alone would not match "Keys[4]
// (Mood).Type: ...". Text may stand anywhere in the line, and both comparisons ignore case.
bool AnyContains(const TArray<FString>& Lines, const TCHAR* Property, const TCHAR* Text)
{
	for (const FString& Line : Lines)
	{
		if (Line.StartsWith(FString(Property) + TEXT(":")) && Line.Contains(Text))
		{
			return true;
		}
	}
	return false;
}
}

TEST(BehaviorTreeContent, BlackboardKeysLoadAfterTheirParentsAndBadKeysAreLeftOut)
{
	using namespace BehaviorTreeContentTestsPrivate;
	FBehaviorTreeTestMap Map;
	MountTestFixtureContent();
	UBlackboardData* Guard = LoadObject<UBlackboardData>(nullptr, TEXT("/Test/AI/BB_Guard"));
	ASSERT_NE(Guard, nullptr);
	// Key IDs continue after the parent's keys, so the child's first ID must be up to date before
	// keys are looked up by index.
	Guard->UpdateParentKeys();
	const TCHAR* Expected[] = {TEXT("SelfActor"), TEXT("Alerted"), TEXT("Goal"), TEXT("Target"), TEXT("LastResult"), TEXT("Shots")};
	// The exact count catches a broken key that was kept at the end, which the loop over six names
	// would not see. Mood and Pistol are missing from the list, and Goal stands in it once.
	ASSERT_EQ(Guard->GetNumKeys(), 6);
	for (int32 Index = 0; Index < 6; ++Index)
	{
		EXPECT_EQ(Guard->GetKeyName(FBlackboard::FKey(Index)).ToString(), Expected[Index]);
	}
	EXPECT_EQ(Guard->GetKeyType(Guard->GetKeyID(TEXT("Shots"))), UBlackboardKeyType_Int::StaticClass());
	const UBlackboardKeyType_Enum* Result = Cast<UBlackboardKeyType_Enum>(Guard->GetKey(Guard->GetKeyID(TEXT("LastResult")))->KeyType);
	ASSERT_NE(Result, nullptr);
	// Compares enum objects, so the name in the content must have resolved to the registered
	// native enum.
	EXPECT_EQ(Result->EnumType, StaticEnum<EBTNodeResult::Type>());

	// The bracketed numbers in these paths are not key IDs: the rejected Goal is reported as
	// Keys[5], while the Goal that was kept has ID 2.
	const TArray<FString> Lines = Problems(TEXT("/Test/AI/BB_Guard"));
	EXPECT_TRUE(AnyContains(Lines, TEXT("Keys[4] (Mood).Type"), TEXT("left out"))) << *FString::Join(Lines, TEXT("\n"));
	EXPECT_TRUE(AnyContains(Lines, TEXT("Keys[5] (Goal).Name"), TEXT("taken"))) << *FString::Join(Lines, TEXT("\n"));
	EXPECT_TRUE(AnyContains(Lines, TEXT("Keys[6] (Pistol).BaseClass"), TEXT("NoSuchClass"))) << *FString::Join(Lines, TEXT("\n"));
}

TEST(BehaviorTreeContent, ATreeFromContentRunsOnAnAI)
{
	FBehaviorTreeTestMap Map(true);
	MountTestFixtureContent();
	UBehaviorTree* Tree = LoadObject<UBehaviorTree>(nullptr, TEXT("/Test/AI/BT_Guard"));
	ASSERT_NE(Tree, nullptr);
	// This tree must load without a single problem; otherwise a dropped node could shift the child
	// indices used below.
	EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(TEXT("/Test/AI/BT_Guard")).IsEmpty());
	ASSERT_NE(Tree->RootNode, nullptr);
	EXPECT_EQ(Tree->RootNode->NodeName, TEXT("Guard"));
	ASSERT_EQ(Tree->RootNode->GetChildrenNum(), 3);
	ASSERT_EQ(Tree->RootNode->Services.Num(), 1);
	// Decorators belong to the parent's link to a child, not to the child node, so they are read
	// from Children[0] itself.
	const UBTDecorator_Blackboard* Alerted = Cast<UBTDecorator_Blackboard>(Tree->RootNode->Children[0].Decorators[0]);
	ASSERT_NE(Alerted, nullptr);
	EXPECT_EQ(Alerted->GetFlowAbortMode(), EBTFlowAbortMode::Self);
	// The first branch is a composite, so its link fills ChildComposite, and the move task is that
	// composite's first child.
	const UBTTask_MoveTo* Move = Cast<UBTTask_MoveTo>(Tree->RootNode->Children[0].ChildComposite->GetChildNode(0));
	ASSERT_NE(Move, nullptr);
	EXPECT_EQ(Move->BlackboardKey.SelectedKeyName, TEXT("Goal"));
	EXPECT_FLOAT_EQ(Move->AcceptableRadius, 40.f);
	EXPECT_EQ(Cast<UBTTask_Wait>(Tree->RootNode->GetChildNode(1))->NodeName, TEXT("Idle"));

	AAIController* Controller = Map.SpawnControlledCharacter(FVector(-600.0, 0.0, 0.0));
	ASSERT_NE(Controller, nullptr);
	UBlackboardComponent* Blackboard = nullptr;
	// The blackboard is set up before the tree runs, so that Goal already has its value when the
	// move task needs it.
	ASSERT_TRUE(Controller->UseBlackboard(Tree->BlackboardAsset, Blackboard));
	EXPECT_EQ(Blackboard->GetValueAsObject(FBlackboard::KeySelf), Controller->GetPawn()) << "the controller fills the self key";
	Blackboard->SetValueAsVector(TEXT("Goal"), FVector(600.0, 0.0, 0.0));
	ASSERT_NE(Map.Run(Controller, Tree), nullptr);
	// Gives the tree time to do something wrong: the empty record only means something after it
	// has run with Alerted unset.
	Map.World.Step(30);
	EXPECT_EQ(FBehaviorTreeTestMap::Executed(), TEXT("")) << "not alerted: the guard idles";
	Blackboard->SetValueAsBool(TEXT("Alerted"), true);
	// Stops at the first recorded entry. The cap of 900 frames keeps a guard that never arrives
	// from hanging the test; the record is then still empty and the next check fails.
	for (int32 Frame = 0; Frame < 900 && FBehaviorTreeTestMap::Executed().IsEmpty(); ++Frame)
	{
		Map.World.Step(1);
	}
	EXPECT_TRUE(FBehaviorTreeTestMap::Executed().StartsWith(TEXT("Arrived")));
	// The walk is 1200 units, from -600 to 600. The limit of 100 is wider than the acceptable
	// radius of 40, so the guard may stop a little short of that radius.
	EXPECT_LT(FVector::Dist2D(Controller->GetPawn()->GetActorLocation(), FVector(600.0, 0.0, 0.0)), 100.0);
}

TEST(BehaviorTreeContent, BrokenNodesAreReportedAndLeftOut)
{
	using namespace BehaviorTreeContentTestsPrivate;
	FBehaviorTreeTestMap Map;
	MountTestFixtureContent();
	UBehaviorTree* Tree = LoadObject<UBehaviorTree>(nullptr, TEXT("/Test/AI/BT_Broken"));
	ASSERT_NE(Tree, nullptr);
	// Five child positions, 0 to 4, are reported below, yet the tree keeps one child. At least
	// four were therefore dropped, among them nodes whose class was found but whose property or
	// key was bad.
	const TArray<FString> Lines = Problems(TEXT("/Test/AI/BT_Broken"));
	const FString All = FString::Join(Lines, TEXT("\n"));
	// Paths count positions as written in the content, so dropping Children[0] does not renumber
	// the siblings after it.
	EXPECT_TRUE(AnyContains(Lines, TEXT("Root.Children[0].Class"), TEXT("left out"))) << *All;
	EXPECT_TRUE(AnyContains(Lines, TEXT("Root.Children[1].Properties.WaitTimeSeconds"), TEXT("no property"))) << *All;
	EXPECT_TRUE(AnyContains(Lines, TEXT("Root.Children[2].Properties.BlackboardKey"), TEXT("Home"))) << *All;
	EXPECT_TRUE(AnyContains(Lines, TEXT("Root.Children[3].Properties.BlackboardKey"), TEXT("LastResult"))) << "a key of a type the node does not take\n" << *All;
	EXPECT_TRUE(AnyContains(Lines, TEXT("Root.Children[4].Decorators[0].Class"), TEXT("left out"))) << *All;

	// What is left: the kept task with its good decorator, and it runs.
	ASSERT_NE(Tree->RootNode, nullptr);
	ASSERT_EQ(Tree->RootNode->GetChildrenNum(), 1);
	ASSERT_EQ(Tree->RootNode->Children[0].Decorators.Num(), 1);
	// The surviving decorator is identified by class, since its index alone would not show that
	// the bad one is the one that went.
	EXPECT_NE(Cast<UBTDecorator_TimeLimit>(Tree->RootNode->Children[0].Decorators[0]), nullptr);
	ASSERT_NE(Map.Run(Map.SpawnController(), Tree), nullptr);
	Map.World.Step(3);
	// An exact match, so an entry from any other task, or a second run of the kept one within the
	// three steps, would fail.
	EXPECT_EQ(FBehaviorTreeTestMap::Executed(), TEXT("Kept"));
}

TEST(BehaviorTreeContent, ATreeWhoseRootIsNoCompositeDoesNotStart)
{
	FBehaviorTreeTestMap Map;
	MountTestFixtureContent();
	UBehaviorTree* Tree = LoadObject<UBehaviorTree>(nullptr, TEXT("/Test/AI/BT_NoRoot"));
	// The asset itself still loads; the bad root shows as a null RootNode and a reported problem.
	ASSERT_NE(Tree, nullptr);
	EXPECT_EQ(Tree->RootNode, nullptr);
	EXPECT_FALSE(FContentLoader::Get().GetLoadErrors(TEXT("/Test/AI/BT_NoRoot")).IsEmpty());
	// The capture must exist before RunBehaviorTree, or the error logged at the start would be
	// missed.
	FScopedLogCapture Log;
	AAIController* Controller = Map.SpawnController();
	Controller->RunBehaviorTree(Tree);
	Map.World.Step(2);
	// Either outcome counts as not started: the controller may create its brain component before
	// the start fails, and that component must then not be running.
	EXPECT_TRUE(Controller->GetBrainComponent() == nullptr || !Controller->GetBrainComponent()->IsRunning());
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("has no root node")));
}
