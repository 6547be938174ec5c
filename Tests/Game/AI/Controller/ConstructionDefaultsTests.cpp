// What a freshly made AI manager and the AI's control components look like.

#include "ControllerTestFixture.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/AIBTControlComponent.h"
#include "AI/AIGrenadesManager.h"
#include "AI/AILookAtControlComponent.h"
#include "AI/AIManager.h"
#include "AI/AIPhaseControlComponent.h"
#include "AI/AITalkManager.h"
#include "AI/Perception/AIThreatControlComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "GameFramework/Info.h"

// Works on class default objects, so the test spawns nothing itself: what it reads is what the
// constructors left behind.
TEST_F(FControllerTest, TheAIManagerOwnsItsThreeServicesInOrder)
{
	const AAIManager* Manager = GetDefault<AAIManager>();
	EXPECT_TRUE(AAIManager::StaticClass()->IsChildOf(AInfo::StaticClass()));
	TArray<UObject*> Subobjects;
	Manager->GetDefaultSubobjects(Subobjects);
	TArray<FString> Names;
	for (const UObject* Subobject : Subobjects)
	{
		// The comparison is exact, so only a plain USceneComponent is skipped; a subclass of it
		// would still be listed and break the string below.
		if (Subobject->GetClass() != USceneComponent::StaticClass())
		{
			Names.Add(Subobject->GetName());
		}
	}
	// Joining the names checks order, missing services and extra ones at once, and a failure
	// prints the whole list.
	EXPECT_EQ(FString::Join(Names, TEXT(" ")), TEXT("AITalkManager AIAggressiveActivityManager AIGrenadesManager"));
	// The names above show that the subobjects exist; this shows that the manager's own members
	// point at something.
	EXPECT_TRUE(Manager->AITalkManager && Manager->AIAggressiveActivityManager && Manager->AIGrenadesManager);
	EXPECT_EQ(Manager->AIGlobalDebug, nullptr);
}

TEST_F(FControllerTest, TheControlComponentsStartWithTheirEngineFlagsAndDefaults)
{
	struct FCase
	{
		UClass* Class;
		bool bAutoActivate;
		bool bWantsInitializeComponent;
		bool bCanEverTick;
	};
	const FCase Cases[] = {
		{UAIBTControlComponent::StaticClass(), false, true, true},
		{UAILookAtControlComponent::StaticClass(), false, true, false},
		{UAIPhaseControlComponent::StaticClass(), false, true, false},
		{UAIStatesComponent::StaticClass(), false, true, true},
		{UAITalkManager::StaticClass(), false, false, false},
		{UAIThreatControlComponent::StaticClass(), false, true, true},
	};
	for (const FCase& Case : Cases)
	{
		// Every row goes through the same three expectations, so the class name has to be added to
		// tell which row failed.
		SCOPED_TRACE(*Case.Class->GetName());
		const UActorComponent* Component = CastChecked<UActorComponent>(Case.Class->GetDefaultObject());
		// These flags are one-bit integer fields; bool() gives both sides the same type and makes
		// a failure print true or false.
		EXPECT_EQ(bool(Component->bAutoActivate), Case.bAutoActivate);
		EXPECT_EQ(bool(Component->bWantsInitializeComponent), Case.bWantsInitializeComponent);
		EXPECT_EQ(bool(Component->PrimaryComponentTick.bCanEverTick), Case.bCanEverTick);
	}

	const UAIBTControlComponent* Trees = GetDefault<UAIBTControlComponent>();
	EXPECT_EQ(Trees->BehaviorTreeAsset, nullptr);
	EXPECT_EQ(Trees->BlackboardAsset, nullptr);
	EXPECT_TRUE(!Trees->AISpecificBT.IdleBT && !Trees->AISpecificBT.AwareBT && !Trees->AISpecificBT.IntriguedBT && !Trees->AISpecificBT.AlertBT
		&& !Trees->AISpecificBT.AggresiveBT && !Trees->AISpecificBT.FleeingBT && !Trees->AISpecificBT.DeadBT)
		<< "a default controller has no tree to run";
	EXPECT_TRUE(GetDefault<UAILookAtControlComponent>()->bShouldResetLookAtWhenDeactivates);
	const UAIPhaseControlComponent* Phases = GetDefault<UAIPhaseControlComponent>();
	// The lists are empty while the current phases read 0, so 0 alone does not mean that a phase
	// is available.
	EXPECT_TRUE(Phases->AvailableVisualPhases.IsEmpty() && Phases->AvailableBehaviorPhases.IsEmpty());
	EXPECT_EQ(Phases->CurrentVisualPhase, 0);
	EXPECT_EQ(Phases->CurrentBehaviorPhase, 0);
	const UAIStatesComponent* States = GetDefault<UAIStatesComponent>();
	EXPECT_EQ(States->AIState, EAIState::IDLE);
	// IDLE is a real state, so "nothing pending" is the false flag together with EMPTY_STATE,
	// never IDLE.
	EXPECT_FALSE(States->bHasPendingState);
	EXPECT_EQ(States->PendingState, EAIState::EMPTY_STATE);
	const UAITalkManager* Talk = GetDefault<UAITalkManager>();
	// X is the shortest wait and Y the longest.
	EXPECT_EQ(Talk->MinMaxDelayForIdleConversation, FVector2D(3.0, 12.0)) << "idle talk waits 3 to 12 seconds";
	EXPECT_EQ(Talk->MinMaxConversationCooldownInFight, FVector2D(1.0, 2.0));
	EXPECT_FALSE(Talk->bRespectPriority);
	EXPECT_TRUE(Talk->TalkData.IsEmpty() && Talk->PriorityTalkData.IsEmpty());
	EXPECT_EQ(Talk->AudioOffsetLocation, FVector::ZeroVector);
	EXPECT_FALSE(Talk->bDebugInformation);
}
