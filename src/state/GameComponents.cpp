/*
 * Hands the game's component types to the engine's registry, in one function that takes no
 * argument and branches on nothing. Each component header included here has one matching Add call,
 * so adding or removing a component means changing both lists. The calls are not in the order of
 * the includes, so check the two by name and not by position. Nothing is stored in this code
 * itself: the result of the calls lives behind engine::ComponentRegistry.
 */
#include "state/GameComponents.h"

#include "battle/BattlePanel.h"
#include "frontend/ButtonExitTutorial.h"
#include "frontend/Tutorial.h"
#include "battle/Arrow.h"
#include "battle/BallMove.h"
#include "battle/Battle.h"
#include "battle/BeakArt.h"
#include "battle/ButtonClose.h"
#include "battle/ButtonVideoBattle.h"
#include "battle/Cannon.h"
#include "battle/ChangeDirection.h"
#include "battle/ClawsArt.h"
#include "battle/EasyMode.h"
#include "battle/EggMove.h"
#include "battle/ExplosionCannon.h"
#include "battle/EyesArt.h"
#include "battle/Glacor.h"
#include "battle/GroundCollector.h"
#include "battle/IceBlock.h"
#include "battle/LifeArt.h"
#include "battle/LifePlayer.h"
#include "battle/Movie.h"
#include "battle/MovieGlacor.h"
#include "battle/MoveArt.h"
#include "battle/MovePlayer.h"
#include "battle/PanelVideo.h"
#include "battle/Player.h"
#include "battle/PowerArt.h"
#include "battle/ShotArt.h"
#include "battle/Tail.h"
#include "battle/WingsArt.h"
#include "creature/ArrowBow.h"
#include "creature/ButtonCloseMenuVrb.h"
#include "creature/ButtonWeapon.h"
#include "creature/Explosion.h"
#include "creature/Folha.h"
#include "creature/Leaves.h"
#include "creature/ItemBreaker.h"
#include "creature/MenuVrb.h"
#include "creature/MenuVrbSmall.h"
#include "creature/ProgressBar.h"
#include "creature/Shake.h"
#include "creature/StageNumbers.h"
#include "creature/ToolMark.h"
#include "creature/WarningItemBreaker.h"
#include "creature/Zoom.h"
#include "creature/ZoomMore.h"
#include "creature/Zorblin.h"
#include "frontend/ButtonAlmanix.h"
#include "frontend/AdMark.h"
#include "frontend/ButtonCloseLinks.h"
#include "frontend/ButtonGDPR.h"
#include "frontend/ButtonLinks.h"
#include "frontend/ButtonOtherGames.h"
#include "frontend/ButtonStart.h"
#include "frontend/ButtonTrophy.h"
#include "frontend/ButtonVote.h"
#include "frontend/EditionSprite.h"
#include "frontend/GDPR.h"
#include "frontend/LinkNotice.h"
#include "frontend/PanelBlack.h"
#include "frontend/PanelWhite.h"
#include "frontend/Splash.h"
#include "cards/ButtonPlayCards.h"
#include "cards/ButtonRestartCards.h"
#include "cards/Card.h"
#include "cards/Cards.h"
#include "cards/EffectCard.h"
#include "cards/NumberCards.h"
#include "cards/ObjectData.h"
#include "cards/ZoomIn.h"
#include "cards/ZoomOut.h"
#include "collection/Almanix.h"
#include "collection/ButtonBack.h"
#include "collection/ButtonCloseDetail.h"
#include "collection/ButtonNav.h"
#include "collection/Detail.h"
#include "collection/ButtonHome.h"
#include "collection/Led.h"
#include "collection/Nomes.h"
#include "collection/Pagina.h"
#include "eggstage/BigEgg.h"
#include "eggstage/BGCollector.h"
#include "eggstage/Background.h"
#include "eggstage/BigCoin.h"
#include "eggstage/ButtonPlay.h"
#include "eggstage/CameraScript.h"
#include "eggstage/Coin.h"
#include "eggstage/ObjectCollector.h"
#include "eggstage/ParticleCoins.h"
#include "eggstage/Spawner.h"
#include "eggstage/EggMovements.h"
#include "eggstage/ReloadStage.h"
#include "eggstage/SmallEgg.h"
#include "eggstage/TapHint.h"
#include "frontend/TapCue.h"
#include "platform/data/ComponentRegistry.h"
#include "puzzle/ButtonPlayPuzzle.h"
#include "puzzle/ButtonRestartPuzzle.h"
#include "puzzle/Effect.h"
#include "puzzle/Puzzle.h"
#include "puzzle/ZorblinPuzzle.h"
#include "roulette/ButtonPlayRoleta.h"
#include "roulette/ImageMinigame.h"
#include "roulette/LedMovements.h"
#include "roulette/LedRoleta.h"
#include "roulette/MiniGame.h"
#include "roulette/PanelRoleta.h"
#include "roulette/Roleta.h"
#include "roulette/StarRoleta.h"
#include "roulette/WarningMinigame.h"
#include "roulette/ZorblinRoleta.h"
#include "services/AdsController.h"
#include "services/FirebaseController.h"
#include "services/GoogleMobileAdmobScript.h"
#include "services/ButtonPlayVideo.h"
#include "services/Videos.h"
#include "state/GameManager.h"

// This has to run before the first scene that uses one of these types is loaded, since the loader
// can only build what has been registered. Nothing here remembers an earlier call: each call goes
// through the whole list again.
void RegisterGameComponents() {
    // The engine's own types come from this one call, which is why the list below names only the
    // game's. Scenes need both kinds: the placement helpers, for one, look for an engine
    // SpriteRenderer on a game's object.
    engine::RegisterEngineComponents();
    // The manager is registered like any other component. That only one stays alive is settled
    // later, in its Awake, where a second copy destroys itself.
    engine::ComponentRegistry::Add<GameManager>();
    // The five types of services/ go in for each edition alike. Settings such as familiesPolicy
    // are read when the manager wakes, too late to choose types here, so code that depends on them
    // has to ask at run time.
    engine::ComponentRegistry::Add<AdsController>();
    engine::ComponentRegistry::Add<GoogleMobileAdmobScript>();
    engine::ComponentRegistry::Add<Videos>();
    engine::ComponentRegistry::Add<ButtonPlayVideo>();
    engine::ComponentRegistry::Add<FirebaseController>();
    // The types of eggstage/ run from here to TapHint, but two more, ReloadStage and SmallEgg,
    // stand further down, after the collection types. Look in both places before adding one.
    engine::ComponentRegistry::Add<BigEgg>();
    engine::ComponentRegistry::Add<ButtonPlay>();
    engine::ComponentRegistry::Add<CameraScript>();
    engine::ComponentRegistry::Add<Background>();
    engine::ComponentRegistry::Add<BGCollector>();
    engine::ComponentRegistry::Add<ObjectCollector>();
    engine::ComponentRegistry::Add<Spawner>();
    engine::ComponentRegistry::Add<Coin>();
    engine::ComponentRegistry::Add<BigCoin>();
    engine::ComponentRegistry::Add<ParticleCoins>();
    // Not to be confused with EggMove of battle/ further down. Both headers are included, so
    // writing one name for the other would still compile and would leave a type unregistered.
    engine::ComponentRegistry::Add<EggMovements>();
    engine::ComponentRegistry::Add<TapHint>();
    // The next four calls mix folders: TapCue and LinkNotice come from frontend/, ToolMark from
    // creature/ and ButtonCloseDetail from collection/. A search through one folder's block alone
    // would miss them.
    engine::ComponentRegistry::Add<TapCue>();
    engine::ComponentRegistry::Add<ToolMark>();
    engine::ComponentRegistry::Add<ButtonCloseDetail>();
    engine::ComponentRegistry::Add<LinkNotice>();
    // These two lie in collection/, but back and home buttons are not only the book's: through
    // SceneExit they also leave the card board, the puzzle, the rewards scene and the battle.
    // Registration is by type, so one call serves the objects of all those scenes.
    engine::ComponentRegistry::Add<ButtonBack>();
    engine::ComponentRegistry::Add<ButtonHome>();
    engine::ComponentRegistry::Add<Led>();
    engine::ComponentRegistry::Add<Nomes>();
    engine::ComponentRegistry::Add<Almanix>();
    engine::ComponentRegistry::Add<Pagina>();
    engine::ComponentRegistry::Add<ButtonNav>();
    engine::ComponentRegistry::Add<Detail>();
    engine::ComponentRegistry::Add<ReloadStage>();
    engine::ComponentRegistry::Add<SmallEgg>();
    // The types of creature/ run from here to Zorblin; ToolMark is the only one listed earlier.
    engine::ComponentRegistry::Add<Folha>();
    engine::ComponentRegistry::Add<Leaves>();
    engine::ComponentRegistry::Add<ProgressBar>();
    engine::ComponentRegistry::Add<Shake>();
    engine::ComponentRegistry::Add<StageNumbers>();
    // Zoom and ZoomMore belong to creature/, while cards/ has its own ZoomIn and ZoomOut near the
    // end. Each of the four needs its own call, because Add is given exactly one type.
    engine::ComponentRegistry::Add<Zoom>();
    engine::ComponentRegistry::Add<ZoomMore>();
    engine::ComponentRegistry::Add<ItemBreaker>();
    engine::ComponentRegistry::Add<ArrowBow>();
    engine::ComponentRegistry::Add<WarningItemBreaker>();
    engine::ComponentRegistry::Add<Explosion>();
    engine::ComponentRegistry::Add<MenuVrb>();
    engine::ComponentRegistry::Add<MenuVrbSmall>();
    engine::ComponentRegistry::Add<ButtonCloseMenuVrb>();
    engine::ComponentRegistry::Add<ButtonWeapon>();
    engine::ComponentRegistry::Add<Zorblin>();
    // The main block of frontend/ runs from here to Splash. Four more of its types stand
    // elsewhere: TapCue and LinkNotice above, Tutorial and ButtonExitTutorial just below.
    engine::ComponentRegistry::Add<ButtonAlmanix>();
    engine::ComponentRegistry::Add<ButtonCloseLinks>();
    engine::ComponentRegistry::Add<AdMark>();
    engine::ComponentRegistry::Add<ButtonGDPR>();
    engine::ComponentRegistry::Add<ButtonLinks>();
    engine::ComponentRegistry::Add<ButtonOtherGames>();
    engine::ComponentRegistry::Add<ButtonStart>();
    engine::ComponentRegistry::Add<ButtonTrophy>();
    engine::ComponentRegistry::Add<ButtonVote>();
    engine::ComponentRegistry::Add<EditionSprite>();
    engine::ComponentRegistry::Add<GDPR>();
    engine::ComponentRegistry::Add<PanelBlack>();
    engine::ComponentRegistry::Add<PanelWhite>();
    engine::ComponentRegistry::Add<Splash>();
    // BattlePanel is a battle/ type cut off from its folder's block by the two tutorial types of
    // frontend/.
    engine::ComponentRegistry::Add<BattlePanel>();
    engine::ComponentRegistry::Add<Tutorial>();
    engine::ComponentRegistry::Add<ButtonExitTutorial>();
    engine::ComponentRegistry::Add<Arrow>();
    engine::ComponentRegistry::Add<BallMove>();
    engine::ComponentRegistry::Add<Battle>();
    engine::ComponentRegistry::Add<BeakArt>();
    // The types are named without a namespace, so a name must be unique across the folders. This
    // one is battle/'s; the others carry an ending, as in ButtonCloseDetail, ButtonCloseLinks and
    // ButtonCloseMenuVrb. A new class that reused a listed name would clash once both headers were
    // included here.
    engine::ComponentRegistry::Add<ButtonClose>();
    engine::ComponentRegistry::Add<ButtonVideoBattle>();
    engine::ComponentRegistry::Add<Cannon>();
    engine::ComponentRegistry::Add<ChangeDirection>();
    engine::ComponentRegistry::Add<ClawsArt>();
    engine::ComponentRegistry::Add<EasyMode>();
    engine::ComponentRegistry::Add<EggMove>();
    engine::ComponentRegistry::Add<ExplosionCannon>();
    engine::ComponentRegistry::Add<EyesArt>();
    engine::ComponentRegistry::Add<Glacor>();
    engine::ComponentRegistry::Add<GroundCollector>();
    engine::ComponentRegistry::Add<IceBlock>();
    engine::ComponentRegistry::Add<LifeArt>();
    engine::ComponentRegistry::Add<LifePlayer>();
    engine::ComponentRegistry::Add<Movie>();
    engine::ComponentRegistry::Add<MovieGlacor>();
    engine::ComponentRegistry::Add<MoveArt>();
    engine::ComponentRegistry::Add<MovePlayer>();
    engine::ComponentRegistry::Add<PanelVideo>();
    engine::ComponentRegistry::Add<Player>();
    engine::ComponentRegistry::Add<PowerArt>();
    engine::ComponentRegistry::Add<ShotArt>();
    engine::ComponentRegistry::Add<Tail>();
    engine::ComponentRegistry::Add<WingsArt>();
    // The whole of roulette/ stands together from here to ZorblinRoleta, in alphabetical order.
    engine::ComponentRegistry::Add<ButtonPlayRoleta>();
    engine::ComponentRegistry::Add<ImageMinigame>();
    engine::ComponentRegistry::Add<LedMovements>();
    engine::ComponentRegistry::Add<LedRoleta>();
    engine::ComponentRegistry::Add<MiniGame>();
    engine::ComponentRegistry::Add<PanelRoleta>();
    engine::ComponentRegistry::Add<Roleta>();
    engine::ComponentRegistry::Add<StarRoleta>();
    engine::ComponentRegistry::Add<WarningMinigame>();
    engine::ComponentRegistry::Add<ZorblinRoleta>();
    // Puzzle and card types are registered whichever edition is on, so a scene of either can be
    // loaded without another registration step.
    engine::ComponentRegistry::Add<Puzzle>();
    engine::ComponentRegistry::Add<ButtonPlayPuzzle>();
    engine::ComponentRegistry::Add<ButtonRestartPuzzle>();
    engine::ComponentRegistry::Add<ZorblinPuzzle>();
    engine::ComponentRegistry::Add<Effect>();
    engine::ComponentRegistry::Add<Cards>();
    engine::ComponentRegistry::Add<Card>();
    engine::ComponentRegistry::Add<NumberCards>();
    engine::ComponentRegistry::Add<EffectCard>();
    engine::ComponentRegistry::Add<ZoomIn>();
    engine::ComponentRegistry::Add<ZoomOut>();
    engine::ComponentRegistry::Add<ObjectData>();
    engine::ComponentRegistry::Add<ButtonRestartCards>();
    engine::ComponentRegistry::Add<ButtonPlayCards>();
}
