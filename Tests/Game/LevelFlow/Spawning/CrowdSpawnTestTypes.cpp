/*
 * Constructor defaults chain the test classes together: the agent's AI component names the test
 * leader as its group leader class, and the leader names the test controller as its AI controller
 * class.
 */
#include "CrowdSpawnTestTypes.h"

#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "LevelFlow/CrowdSpawnGroupComponent.h"

ACrowdTestLeader::ACrowdTestLeader()
{
	AIControllerClass = ACrowdTestLeaderController::StaticClass();
}

ACrowdTestAgent::ACrowdTestAgent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Appearance = CreateDefaultSubobject<UCharacterAppearanceComponent>(TEXT("Appearance"));
	// AIComponent is made by a parent constructor, so it is checked before its leader class is
	// set.
	if (AIComponent)
	{
		AIComponent->GroupLeaderClass = ACrowdTestLeader::StaticClass();
	}
}

UCrowdTestPanicPreset::UCrowdTestPanicPreset()
{
	MinTimeToTriggerFleeingInNextGroup = 2.f;
	MaxTimeToTriggerFleeingInNextGroup = 3.f;
}

ACrowdTestSpawner::ACrowdTestSpawner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	Crowd = CreateDefaultSubobject<UCrowdSpawnGroupComponent>(TEXT("Crowd"));
}
