/*
 * Constructs the default subobjects of two actors: a box that blocks every channel as one's root,
 * and a bare scene root beside a modifier for the other.
 */
#include "NavigationTestTypes.h"

#include "AI/Navigation/SelectiveNavModifierComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"

ANavTestBlock::ANavTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
}

ANavTestModifierOwner::ANavTestModifierOwner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	// Without a root component the spawn transform would have nothing to hold it.
	SetRootComponent(Root);
	Modifier = CreateDefaultSubobject<USelectiveNavModifierComponent>(TEXT("Modifier"));
}
