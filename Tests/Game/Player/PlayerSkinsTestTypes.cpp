/*
 * Sets up a game mode without a pawn and two actors that carry a skin component beside tagged
 * skeletal meshes. The meshes start without an asset, and the tags tell the skin component which
 * mesh is which. The tests can therefore read from each mesh's asset name what a refresh has put
 * on it.
 */
#include "PlayerSkinsTestTypes.h"

#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Player/PlayerSkinComponent.h"

ASkinsTestGameMode::ASkinsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = nullptr;
}

ASkinsTestArms::ASkinsTestArms(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Arms = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Arms"));
	SetRootComponent(Arms);
	// The same tag marks the body's root mesh, so only the component's mesh type separates arms
	// from body.
	Arms->ComponentTags.Add(TEXT("MainMesh"));
	GrabbingArms = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("GrabbingArms"));
	GrabbingArms->SetupAttachment(Arms);
	GrabbingArms->ComponentTags.Add(TEXT("GrabbingMesh"));
	Head = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Head"));
	Head->SetupAttachment(Arms);
	Head->ComponentTags.Add(TEXT("Head"));
	Skin = CreateDefaultSubobject<UPlayerSkinComponent>(TEXT("Skin"));
	// Set in the constructor so that it already holds when begin play dresses the meshes.
	Skin->SkeletalMeshType = ESkeletalMeshType::FirstPerson;
}

ASkinsTestBody::ASkinsTestBody(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Body"));
	SetRootComponent(Body);
	Body->ComponentTags.Add(TEXT("MainMesh"));
	Head = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Head"));
	Head->SetupAttachment(Body);
	Head->ComponentTags.Add(TEXT("Head"));
	Skin = CreateDefaultSubobject<UPlayerSkinComponent>(TEXT("Skin"));
}
