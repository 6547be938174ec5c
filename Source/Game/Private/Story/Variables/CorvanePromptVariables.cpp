/*
 * Creates the 45 boolean flags of the Prompt namespace and registers them with the global variable
 * store. The constructor allocates one UArticyBool per property; Init later passes those pointers
 * on, each with its full name and a starting value of false. The two lists run in the same order,
 * line for line, so a flag missing from one of them shows up when they are compared. No flag is
 * read or set here after it has been registered.
 */
#include "Story/Variables/CorvanePromptVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

// Allocates the flags as default subobjects, which makes this set their outer and is allowed only
// during construction. Subobject names must be unique within one outer, so a copied line needs its
// TEXT changed as well as its property. With the property changed but the name kept, two
// subobjects of this set would claim the same name.
UCorvanePromptVariables::UCorvanePromptVariables()
{
	// Opposite outcomes are kept as two flags rather than one, as with ArcadeOwnerLives and
	// ArcadeOwnerDead. That leaves room for a third state, both false, which is how they start.
	// This class doesn't stop both from being true, so the code that sets them has to keep them
	// apart.
	ArcadeOwnerLives = CreateDefaultSubobject<UArticyBool>(TEXT("ArcadeOwnerLives"));
	ArcadeOwnerDead = CreateDefaultSubobject<UArticyBool>(TEXT("ArcadeOwnerDead"));
	VantorArrested = CreateDefaultSubobject<UArticyBool>(TEXT("VantorArrested"));
	EmericCooperates = CreateDefaultSubobject<UArticyBool>(TEXT("EmericCooperates"));
	EmericJumps = CreateDefaultSubobject<UArticyBool>(TEXT("EmericJumps"));
	GroceryDone = CreateDefaultSubobject<UArticyBool>(TEXT("GroceryDone"));
	GraffitiScolded = CreateDefaultSubobject<UArticyBool>(TEXT("GraffitiScolded"));
	// GraffitiInsipred is spelled the same way as property, subobject name and registered name;
	// changing one of the three alone would leave them out of step.
	GraffitiInsipred = CreateDefaultSubobject<UArticyBool>(TEXT("GraffitiInsipred"));
	// Oriel is a flag of its own, not a parent of OrielComfort, OrielTrust and the others that
	// begin with the same word. Setting one of those leaves Oriel as it was.
	Oriel = CreateDefaultSubobject<UArticyBool>(TEXT("Oriel"));
	Elections = CreateDefaultSubobject<UArticyBool>(TEXT("Elections"));
	EmericTalked = CreateDefaultSubobject<UArticyBool>(TEXT("EmericTalked"));
	GreyholtWystan = CreateDefaultSubobject<UArticyBool>(TEXT("GreyholtWystan"));
	GreyholtPolice = CreateDefaultSubobject<UArticyBool>(TEXT("GreyholtPolice"));
	QuillanVHS = CreateDefaultSubobject<UArticyBool>(TEXT("QuillanVHS"));
	IsoldeBoxGive = CreateDefaultSubobject<UArticyBool>(TEXT("IsoldeBoxGive"));
	IsoldeBoxKeep = CreateDefaultSubobject<UArticyBool>(TEXT("IsoldeBoxKeep"));
	Fenwick = CreateDefaultSubobject<UArticyBool>(TEXT("Fenwick"));
	MediaBreakNoTape = CreateDefaultSubobject<UArticyBool>(TEXT("MediaBreakNoTape"));
	MediaBreakTape = CreateDefaultSubobject<UArticyBool>(TEXT("MediaBreakTape"));
	BastianOpensDoor = CreateDefaultSubobject<UArticyBool>(TEXT("BastianOpensDoor"));
	BastianLockedOut = CreateDefaultSubobject<UArticyBool>(TEXT("BastianLockedOut"));
	IsoldeGivesTape = CreateDefaultSubobject<UArticyBool>(TEXT("IsoldeGivesTape"));
	IsoldeKeepsTape = CreateDefaultSubobject<UArticyBool>(TEXT("IsoldeKeepsTape"));
	JailEmeric = CreateDefaultSubobject<UArticyBool>(TEXT("JailEmeric"));
	JailArcadeOwner = CreateDefaultSubobject<UArticyBool>(TEXT("JailArcadeOwner"));
	JailVantor = CreateDefaultSubobject<UArticyBool>(TEXT("JailVantor"));
	CSI2clue = CreateDefaultSubobject<UArticyBool>(TEXT("CSI2clue"));
	FenwickNeedsHelp = CreateDefaultSubobject<UArticyBool>(TEXT("FenwickNeedsHelp"));
	FenwickGrateful = CreateDefaultSubobject<UArticyBool>(TEXT("FenwickGrateful"));
	OrielComfort = CreateDefaultSubobject<UArticyBool>(TEXT("OrielComfort"));
	OrielScare = CreateDefaultSubobject<UArticyBool>(TEXT("OrielScare"));
	OrielReassure = CreateDefaultSubobject<UArticyBool>(TEXT("OrielReassure"));
	// ElectionsTrustLow and ElectionsTrustHigh are two flags, not a level: with both false,
	// neither has been chosen. ElectionTalk, without the s, is separate from Elections above.
	ElectionsTrustLow = CreateDefaultSubobject<UArticyBool>(TEXT("ElectionsTrustLow"));
	ElectionsTrustHigh = CreateDefaultSubobject<UArticyBool>(TEXT("ElectionsTrustHigh"));
	ElectionTalk = CreateDefaultSubobject<UArticyBool>(TEXT("ElectionTalk"));
	// MayorFenwick and MayorFerrand also exist in UCorvaneL24_ElectionResultsVariables. The equal
	// subobject names don't clash, because each set is the outer of its own objects.
	MayorFenwick = CreateDefaultSubobject<UArticyBool>(TEXT("MayorFenwick"));
	MayorFerrand = CreateDefaultSubobject<UArticyBool>(TEXT("MayorFerrand"));
	IsoldeNoTrust = CreateDefaultSubobject<UArticyBool>(TEXT("IsoldeNoTrust"));
	IsoldeTrust = CreateDefaultSubobject<UArticyBool>(TEXT("IsoldeTrust"));
	BastianTrust = CreateDefaultSubobject<UArticyBool>(TEXT("BastianTrust"));
	BastianNoTrust = CreateDefaultSubobject<UArticyBool>(TEXT("BastianNoTrust"));
	QuillanTrust = CreateDefaultSubobject<UArticyBool>(TEXT("QuillanTrust"));
	QuillanNoTrust = CreateDefaultSubobject<UArticyBool>(TEXT("QuillanNoTrust"));
	OrielTrust = CreateDefaultSubobject<UArticyBool>(TEXT("OrielTrust"));
	OrielNoTrust = CreateDefaultSubobject<UArticyBool>(TEXT("OrielNoTrust"));
}

// Registers the objects made by the constructor, so it must run on a fully constructed set. It
// can't be merged into the constructor, which has no store to register with. A flag that is
// created but not listed here would exist as an object without being registered by this method.
void UCorvanePromptVariables::Init(UArticyGlobalVariables* Store)
{
	// The pattern is the same throughout: raw pointer from the TObjectPtr, namespace and property
	// name joined by a dot, store, starting value. For this flag the name is
	// Prompt.ArcadeOwnerLives. The compiler can't check that the text matches the pointer beside
	// it, so a copied line needs both changed.
	RegisterVariable(ArcadeOwnerLives.Get(), FName(TEXT("Prompt.ArcadeOwnerLives")), Store, false);
	RegisterVariable(ArcadeOwnerDead.Get(), FName(TEXT("Prompt.ArcadeOwnerDead")), Store, false);
	RegisterVariable(VantorArrested.Get(), FName(TEXT("Prompt.VantorArrested")), Store, false);
	RegisterVariable(EmericCooperates.Get(), FName(TEXT("Prompt.EmericCooperates")), Store, false);
	RegisterVariable(EmericJumps.Get(), FName(TEXT("Prompt.EmericJumps")), Store, false);
	RegisterVariable(GroceryDone.Get(), FName(TEXT("Prompt.GroceryDone")), Store, false);
	RegisterVariable(GraffitiScolded.Get(), FName(TEXT("Prompt.GraffitiScolded")), Store, false);
	RegisterVariable(GraffitiInsipred.Get(), FName(TEXT("Prompt.GraffitiInsipred")), Store, false);
	RegisterVariable(Oriel.Get(), FName(TEXT("Prompt.Oriel")), Store, false);
	RegisterVariable(Elections.Get(), FName(TEXT("Prompt.Elections")), Store, false);
	RegisterVariable(EmericTalked.Get(), FName(TEXT("Prompt.EmericTalked")), Store, false);
	RegisterVariable(GreyholtWystan.Get(), FName(TEXT("Prompt.GreyholtWystan")), Store, false);
	RegisterVariable(GreyholtPolice.Get(), FName(TEXT("Prompt.GreyholtPolice")), Store, false);
	RegisterVariable(QuillanVHS.Get(), FName(TEXT("Prompt.QuillanVHS")), Store, false);
	RegisterVariable(IsoldeBoxGive.Get(), FName(TEXT("Prompt.IsoldeBoxGive")), Store, false);
	RegisterVariable(IsoldeBoxKeep.Get(), FName(TEXT("Prompt.IsoldeBoxKeep")), Store, false);
	// Fenwick, FenwickNeedsHelp and FenwickGrateful are registered under three full names and hold
	// independent values.
	RegisterVariable(Fenwick.Get(), FName(TEXT("Prompt.Fenwick")), Store, false);
	RegisterVariable(MediaBreakNoTape.Get(), FName(TEXT("Prompt.MediaBreakNoTape")), Store, false);
	RegisterVariable(MediaBreakTape.Get(), FName(TEXT("Prompt.MediaBreakTape")), Store, false);
	RegisterVariable(BastianOpensDoor.Get(), FName(TEXT("Prompt.BastianOpensDoor")), Store, false);
	RegisterVariable(BastianLockedOut.Get(), FName(TEXT("Prompt.BastianLockedOut")), Store, false);
	RegisterVariable(IsoldeGivesTape.Get(), FName(TEXT("Prompt.IsoldeGivesTape")), Store, false);
	RegisterVariable(IsoldeKeepsTape.Get(), FName(TEXT("Prompt.IsoldeKeepsTape")), Store, false);
	RegisterVariable(JailEmeric.Get(), FName(TEXT("Prompt.JailEmeric")), Store, false);
	RegisterVariable(JailArcadeOwner.Get(), FName(TEXT("Prompt.JailArcadeOwner")), Store, false);
	RegisterVariable(JailVantor.Get(), FName(TEXT("Prompt.JailVantor")), Store, false);
	RegisterVariable(CSI2clue.Get(), FName(TEXT("Prompt.CSI2clue")), Store, false);
	RegisterVariable(FenwickNeedsHelp.Get(), FName(TEXT("Prompt.FenwickNeedsHelp")), Store, false);
	RegisterVariable(FenwickGrateful.Get(), FName(TEXT("Prompt.FenwickGrateful")), Store, false);
	RegisterVariable(OrielComfort.Get(), FName(TEXT("Prompt.OrielComfort")), Store, false);
	RegisterVariable(OrielScare.Get(), FName(TEXT("Prompt.OrielScare")), Store, false);
	RegisterVariable(OrielReassure.Get(), FName(TEXT("Prompt.OrielReassure")), Store, false);
	RegisterVariable(ElectionsTrustLow.Get(), FName(TEXT("Prompt.ElectionsTrustLow")), Store, false);
	RegisterVariable(ElectionsTrustHigh.Get(), FName(TEXT("Prompt.ElectionsTrustHigh")), Store, false);
	RegisterVariable(ElectionTalk.Get(), FName(TEXT("Prompt.ElectionTalk")), Store, false);
	// The prefix is what tells this flag from its namesake: here it is Prompt.MayorFenwick, there
	// L24_ElectionResults.MayorFenwick. Nothing in either Init copies a value between them, so
	// setting one leaves the other unchanged.
	RegisterVariable(MayorFenwick.Get(), FName(TEXT("Prompt.MayorFenwick")), Store, false);
	RegisterVariable(MayorFerrand.Get(), FName(TEXT("Prompt.MayorFerrand")), Store, false);
	// The NoTrust and Trust pairs from here to the end all start false. IsoldeTrust being false
	// therefore doesn't mean that IsoldeNoTrust is true; both have to be read to tell undecided
	// from refused.
	RegisterVariable(IsoldeNoTrust.Get(), FName(TEXT("Prompt.IsoldeNoTrust")), Store, false);
	RegisterVariable(IsoldeTrust.Get(), FName(TEXT("Prompt.IsoldeTrust")), Store, false);
	RegisterVariable(BastianTrust.Get(), FName(TEXT("Prompt.BastianTrust")), Store, false);
	RegisterVariable(BastianNoTrust.Get(), FName(TEXT("Prompt.BastianNoTrust")), Store, false);
	RegisterVariable(QuillanTrust.Get(), FName(TEXT("Prompt.QuillanTrust")), Store, false);
	RegisterVariable(QuillanNoTrust.Get(), FName(TEXT("Prompt.QuillanNoTrust")), Store, false);
	RegisterVariable(OrielTrust.Get(), FName(TEXT("Prompt.OrielTrust")), Store, false);
	RegisterVariable(OrielNoTrust.Get(), FName(TEXT("Prompt.OrielNoTrust")), Store, false);
}
