/*
 * Builds the fixture every table-view test stands on: a game table with faces from the generated
 * folder, a sound player that finds a one-byte file for each sound name, and the client panel
 * sized from the layout, with the view configured from the table images and layout. The
 * constructor clears the errors and sound commands gathered while setting up, so each test sees
 * only its own. Helpers fill seat hands, read back which sound files were opened, render or save
 * shots, and click controls with a press and a release.
 */
#include "table/TableViewTable.h"

#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"
#include "cardview/CardViewTable.h"
#include "hosting/PictureFaceList.h"
#include "platform/MciCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>

namespace {

TPictureFaceList& GeneratedFaces() {
    // Built once on first use and shared by every fixture in the process.
    static TPictureFaceList Faces(GENERATED_FACE_FOLDER);
    return Faces;
}

} // namespace

TTableViewTable::TTableViewTable() : TGameTable(&GeneratedFaces()), TableView(Form.TableView()) {
    const QDir Folder(SoundFolder.path());
    for (const std::string& Name : TTemplateSoundPlayer::SoundFileNames()) {
        const QString Path = Folder.filePath(QString::fromStdString(Name));
        // Sound names may hold subfolders, so each file's folder is made before the file is
        // written.
        QDir().mkpath(QFileInfo(Path).path());
        QFile File(Path);
        File.open(QIODevice::WriteOnly);
        File.write("x");
    }
    // A random source that always returns 0 makes every sound choice the same from run to run.
    Player.SetRandomSource([](int) { return 0; });
    Player.InitSound(SoundFolder.path().toStdString() + "/", OwnID);
    Player.SetSoundOn(true);

    const TConfigRect& Area = TCardViewTable::Layout().PanelGameClient;
    Form.PanelGameClient()->setGeometry(Area.Left, Area.Top, Area.Width, Area.Height);
    // Activating the layout now places the panel's children before the view is configured.
    Form.PanelGameClient()->layout()->activate();

    // The module folder holds no skin: the form reported it at the start and stayed undressed, its view
    // unconfigured until here.
    Errors.clear();
    Client.SetView(&TableView);
    TableView.Configure(TCardViewTable::Images(), TCardViewTable::Layout(), UserConfig, Player);
    TableView.SetBackground(TCardViewTable::Images().TableBack.at(0).get());
    // Clearing the recorded commands leaves TakeSounds only the commands sent after construction.
    Sounds->Commands.clear();
}

TTableViewTable::~TTableViewTable() {
    Player.StopAllSounds();
}

void TTableViewTable::SceneHands(const char* Local, std::size_t Left, std::size_t Right) {
    SceneSeats.Users()[OwnSeat].GameInfo.HandCards = Cards(Local);
    SceneSeats.Users()[LeftSeat].GameInfo.HandCards = TGameCardAry(Left, CardBack);
    SceneSeats.Users()[RightSeat].GameInfo.HandCards = TGameCardAry(Right, CardBack);
}

std::vector<std::string> TTableViewTable::TakeSounds() {
    const std::string Prefix = "open \"" + SoundFolder.path().toStdString() + "/";
    std::vector<std::string> Files;
    // The commands are taken and emptied in one step, so each call returns only new opens. From
    // open "<folder>/a.wav" followed by more words, it keeps a.wav, cut at the closing quote.
    for (const std::string& Command : std::exchange(Sounds->Commands, {})) {
        if (!Command.starts_with(Prefix)) continue;
        const std::string Rest = Command.substr(Prefix.size());
        Files.push_back(Rest.substr(0, Rest.find('"')));
    }
    return Files;
}

QImage TTableViewTable::Render() {
    return TCardViewTable::Render(Client);
}

QImage TTableViewTable::Shot(const std::string& Name) {
    const QImage Table = Render();
    QDir().mkpath("/tmp/table-states");
    Table.save(QString::fromStdString("/tmp/table-states/" + Name + ".png"));
    return Table;
}

void TTableViewTable::Click(QWidget& Control, QPoint At) {
    SendMouse(Control, QEvent::MouseButtonPress, At);
    SendMouse(Control, QEvent::MouseButtonRelease, At);
}

void TTableViewTable::Click(QWidget& Control) {
    Click(Control, Control.rect().center());
}

const TTemplatePicConfig& Layout() {
    return RedSkin().Layout;
}

TCardTypeInfo TypeOf(const char* Play) {
    return TTemplateGameLogicProc().AnalyseCards(Cards(Play));
}
