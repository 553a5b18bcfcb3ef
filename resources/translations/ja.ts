<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 The Kestrix4K authors. All rights reserved.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>更新をダウンロード</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>マニュアルと Kestrix の更新を確認</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>インターネットに接続されていることを確認してください。「更新をダウンロード」ボタンを押すと、インターネットに接続してユーザーマニュアルと新しいバージョンのソフトウェアを探します。</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>ファイル名: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>ビルド: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>色の選択:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>線の幅:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>フォントサイズ:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>フォント:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>注釈の設定</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>透明度:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>出力サイズ</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>画像モード</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>写真/文字</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>FW バージョン: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>工場出荷時設定</translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation>これはフォルダーです。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>%1 に保存できません: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>クラウドドライブ</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>クラウドストレージ</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>ソーシャルネットワーク</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>ブラウザーでのサインインが完了しませんでした。</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>このサービスへのサインインは設定されていません。</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>ブラウザーからの応答を待てませんでした。</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>サインインが拒否されました。</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>サービスがサインインを許可しませんでした。</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>サインインを完了できませんでした。</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Web ブラウザーを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>アップロードを中止しました。</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>アップロードが完了しました。</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>ファイルが大きすぎます。350MB 未満にしてください</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>アップロードを中止します。
もう一度アップロードしてください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>応答 (JSON) を解析できませんでした。</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>ネットワーク環境を確認してください。</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>予期しない応答がありました。
もう一度アップロードしてください。</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>ログインの有効期限が切れました。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>前回のアップロードを続けますか?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>ファイルを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>すでに %1 個のファイルを選択しています。
アップロードするファイルは 30 個未満にしてください。</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>アップロードが完了しました。%2 個中 %1 個のファイルが届きませんでした。</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> %1 のアップロードに失敗しました。続けますか?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>ファイルを読み込み用に開けませんでした。</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>アップロードを中止しますか?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>電源周波数を選択してください</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60Hz (南北アメリカ、日本、
韓国、台湾)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50Hz (その他の地域)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation>StatusForm2</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation>このリンクを開くプログラムが設定されていません。</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>ビデオソースを検索</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>フリーズ</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>静止画を撮影</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>タイムラプス撮影</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>注釈の設定</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>タイムラプスを停止しますか?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>録画を停止しますか?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>接続が切断されました。</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>ファイルを保存するための空き容量が足りません。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>画像を保存できませんでした。</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>ネットワーク切断</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>IP 接続</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>サーバーからデータを受信できませんでした。</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>ネットワークセグメントを確認してください。</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>フィルム</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>顕微鏡</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation> (HDMI 90</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation> (HDMI 270</translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>フィルム</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>顕微鏡</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>デジタルズーム</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>注釈の設定</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>ネガポジ反転</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>PDF に保存</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>ドキュメント (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>ファイルの書き込み</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>ファイルを開けません:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>ファイルに書き込めません:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>このファイルを削除しますか?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>次のファイルを削除できませんでした:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>選択したファイルに画像がありません。</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>メールプログラムがインストールされ、正しく設定されているか確認してください。</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>画像を開けません。</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>PDF に保存</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> 移動先  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  ページ、 </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>ページは 1 にしてください。</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>ページは 1~</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>デバイスを確認してください。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>ファイルを保存するための空き容量が足りません。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>画像を保存できませんでした。</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>タイムラプス、録画、フリーズを停止してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>このファイルを削除しますか?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>画像を開けません。</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>このビデオを再生するプログラムが設定されていません。</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>.jpg または .jpeg で終わる名前で保存してください。</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>ファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像の保存</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>画像 (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>ソフトウェアを終了しますか? 
タイムラプス、録画、またはクラウドが実行中です。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>お待ちください...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>タイムラプス</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>設定を反映するにはデバイスを再起動してください。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>ランプ</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>ビデオを録画</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>画像共有</translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>接続先</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>IP を指定して接続</translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>接続先</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>ワイヤレスベースの接続を確認してください。</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>パスワードまたはネットワーク接続を確認してください。</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>このコンピューターはハードウェアデコードに対応していません。
書画カメラの出力解像度を下げてください。</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] オーディオドライバーが正常か確認してください。</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>コンピューターの処理が追いつかず、%1 枚の画像が抜けました。
%2 の録画は保存され、実時間で再生されます。</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>録画が途中で終了しました: %1。</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>カメラが外れました</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>フォルダー %1 がなくなりました</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>ファイルを書き込めませんでした (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>それまでの録画は %1 に保存されています。</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB 書画カメラ</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>ワイヤレス書画カメラ</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>画像共有サーバー</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>ハンズフリー AF</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source> On</source>
        <translation> オン</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> オフ</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>写真 / 文字</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> 写真</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> 文字</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation>   0 ° </translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation> 180 ° </translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> 上下反転</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> 左右反転</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>出力サイズ</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>電源周波数</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>FW バージョン:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>高フレームレート</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>中フレームレート</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>低フレームレート</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>設定を反映するには RV-300 を再起動してください。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>設定を %1 に保存できませんでした</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>フィルム</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>顕微鏡</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>撮影間隔は 1~3600 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>撮影時間は 1~1000 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>フレーム数は 1~1000 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>半角英数字のみ使用できます。</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>撮影間隔を入力してください。</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>撮影時間を入力してください。</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>フレーム数を入力してください。</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>開始時刻を選び直してください。</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>タイムラプス</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>開始時刻の選択</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>タイムラプスの設定</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>今すぐ</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>撮影間隔</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>撮影時間</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>フレーム数</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>フレーム</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation>TxtInputDialog</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation>optionform_4k</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>FilePath</translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation>保存先フォルダー:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>音声録音:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>音声録音を有効にする</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>ソフトウェアの初期化:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>画像共有:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation>ユニキャスト/マルチキャスト</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>ユニキャスト</translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation>マルチキャスト</translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation> 工場出荷時設定</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> 参照</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>音声:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] オーディオドライバーが正常か確認してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>工場出荷時の設定に戻しますか?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Kestrix 4K を手動で再起動する必要があります。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>変更を反映するためにアプリケーションを再起動しますか?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>タイムラプス、録画、またはクラウドが実行中です。プログラムの終了前にこれらを完了します。続けますか?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>接続を確認してください。</translation>
    </message>
</context>
</TS>
