/*
 * Creates two flags and one integer for the namespace L03_EV_GrafittiArtist and registers them in
 * Init.
 */
#include "Story/Variables/CorvaneL03_EV_GrafittiArtistVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneL03_EV_GrafittiArtistVariables::UCorvaneL03_EV_GrafittiArtistVariables()
{
	ScannedGraffiti = CreateDefaultSubobject<UArticyBool>(TEXT("ScannedGraffiti"));
	L03_EV_GraffitiOutcome = CreateDefaultSubobject<UArticyInt>(TEXT("L03_EV_GraffitiOutcome"));
	FoundWallet = CreateDefaultSubobject<UArticyBool>(TEXT("FoundWallet"));
}

void UCorvaneL03_EV_GrafittiArtistVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(ScannedGraffiti.Get(), FName(TEXT("L03_EV_GrafittiArtist.ScannedGraffiti")), Store, false);
	// The variable's own name repeats part of the namespace, so the full name contains L03_EV
	// twice. It is an integer and starts at 0, while the two flags start at false.
	RegisterVariable(L03_EV_GraffitiOutcome.Get(), FName(TEXT("L03_EV_GrafittiArtist.L03_EV_GraffitiOutcome")), Store, 0);
	RegisterVariable(FoundWallet.Get(), FName(TEXT("L03_EV_GrafittiArtist.FoundWallet")), Store, false);
}
